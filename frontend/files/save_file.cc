#include "frontend/files/save_file.h"

#include <algorithm>

#include "platform/support/byte_reader.h"
#include "platform/support/text.h"

namespace foyer {
namespace {

// What an existing file holds, so that it can be put back. Fails on a folder, and on a file that cannot be
// read.
Result<Bytes> ContentsToKeep(uefi::FileProtocol& file) {
  const PoolBuffer record = TRY(ReadFileInfo(file, uefi::FileInfo::kGuid));
  const uefi::FileInfo info = TRY(ReadAt<uefi::FileInfo>(record));
  if (info.attributes & uefi::kFileDirectory) return Status::kAccessDenied;
  if (info.file_size == 0) return Bytes();
  const PoolBuffer contents = TRY(FsReadWholeFile(file));
  return Bytes(contents.begin(), contents.end());
}

}  // namespace

SaveOutcome FsSaveFile(const FileSystemList& list, std::u16string_view path, ByteSpan contents) {
  std::optional<Bytes> old;
  if (const Result<OpenFile> existing = FsOpenPath(list, path)) {
    Result<Bytes> kept = ContentsToKeep(**existing);
    if (!kept) return SaveOutcome::kNotWritten;
    old = *std::move(kept);
  }
  Result<OpenFile> file = FsOpenPath(list, path, kFsCreateMode);
  if (!file) return SaveOutcome::kNotCreated;
  if (Succeeded(FsWriteBuffer(**file, contents))) return SaveOutcome::kSaved;
  if (old) {
    // The write may have replaced a part of them. They fitted before, so they fit again.
    IgnoreStatus(FsWriteBuffer(**file, *old));
  } else {
    uefi::FileProtocol* remains = file->release();  // Deleting closes it.
    IgnoreStatus(remains->Delete(remains));
  }
  return SaveOutcome::kNotWritten;
}

std::optional<std::u16string> UsableFileName(std::u16string_view typed) {
  constexpr std::u16string_view kRefused = u"\\/:*?\"<>|";
  constexpr char16_t kFirstPrintable = u' ';
  const size_t first = typed.find_first_not_of(u' ');
  if (first == typed.npos) return std::nullopt;
  const std::u16string_view name = typed.substr(first, typed.find_last_not_of(u' ') + 1 - first);
  const auto refused = [&](char16_t c) { return c < kFirstPrintable || kRefused.contains(c); };
  if (name.find_first_not_of(u". ") == name.npos || std::ranges::any_of(name, refused)) return std::nullopt;
  return std::u16string(name);
}

Result<std::u16string> FsStoredName(const FileSystemList& list, std::u16string_view path) {
  const OpenFile file = TRY(FsOpenPath(list, path));
  const PoolBuffer record = TRY(ReadFileInfo(*file, uefi::FileInfo::kGuid));
  ByteReader reader(record);
  TRY(reader.Skip(sizeof(uefi::FileInfo)));
  return std::u16string(path.substr(0, path.rfind(u'\\') + 1)) + TextIn(reader.Rest());
}

}  // namespace foyer
