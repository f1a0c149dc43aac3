// Writes a whole file for the user.
#pragma once

#include <optional>

#include "frontend/files/file_system_list.h"
#include "strings/files.h"

namespace foyer {

enum class SaveOutcome { kSaved, kNotCreated, kNotWritten };

// What the user is told of SaveOutcome::kNotCreated.
inline constexpr uefi::StringId kCannotCreateFileText = str::kNtfsNotSupported;

// Replaces a file of that name. A new file that could not be written is not left behind, and an old one keeps
// what it held: one that cannot be read first is not written.
SaveOutcome FsSaveFile(const FileSystemList& list, std::u16string_view path, ByteSpan contents);

// A name that the user typed, as the volume will keep it: without blanks at its ends. Nothing when the volume
// would refuse it or make another of it: a name of blanks and dots only, or one that holds \ / : * ? " < > |.
std::optional<std::u16string> UsableFileName(std::u16string_view typed);

// The path of an existing file with its name as the volume keeps it, which may differ from `path` in case.
Result<std::u16string> FsStoredName(const FileSystemList& list, std::u16string_view path);

}  // namespace foyer
