// Writes a whole file for the user.
#pragma once

#include "frontend/files/file_system_list.h"

namespace foyer {

enum class SaveOutcome { kSaved, kNotCreated, kNotWritten };

// What the user is told of SaveOutcome::kNotCreated.
inline constexpr char16_t kCannotCreateFileText[] = u"USB flash drive with NTFS format is not supported.";

// Replaces a file of that name. A new file that could not be written is not left behind.
SaveOutcome FsSaveFile(const FileSystemList& list, std::u16string_view path, ByteSpan contents);

}  // namespace foyer
