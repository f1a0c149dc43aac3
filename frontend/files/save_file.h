// Writes a whole file for the user.
#pragma once

#include "frontend/files/file_system_list.h"
#include "strings/files.h"

namespace foyer {

enum class SaveOutcome { kSaved, kNotCreated, kNotWritten };

// What the user is told of SaveOutcome::kNotCreated.
inline constexpr uefi::StringId kCannotCreateFileText = str::kNtfsNotSupported;

// Replaces a file of that name. A new file that could not be written is not left behind.
SaveOutcome FsSaveFile(const FileSystemList& list, std::u16string_view path, ByteSpan contents);

}  // namespace foyer
