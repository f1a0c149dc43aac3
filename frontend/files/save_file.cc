#include "frontend/files/save_file.h"

namespace foyer {

SaveOutcome FsSaveFile(const FileSystemList& list, std::u16string_view path, ByteSpan contents) {
  const bool existed = static_cast<bool>(FsOpenPath(list, path));
  Result<OpenFile> file = FsOpenPath(list, path, kFsCreateMode);
  if (!file) return SaveOutcome::kNotCreated;
  if (Succeeded(FsWriteBuffer(**file, contents))) return SaveOutcome::kSaved;
  if (!existed) {
    uefi::FileProtocol* remains = file->release();  // Deleting closes it.
    IgnoreStatus(remains->Delete(remains));
  }
  return SaveOutcome::kNotWritten;
}

}  // namespace foyer
