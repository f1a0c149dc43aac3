// Files by name: on any volume, or compiled into the driver.
#pragma once

#include <optional>

#include "platform/support/pool.h"
#include "platform/uefi/file_system.h"
#include "toolkit/files/volume_file.h"

namespace foyer {

// Closes its file when it is destroyed.
class FileObject {
 public:
  explicit FileObject(ByteSpan embedded) : embedded_(embedded) {}
  explicit FileObject(std::unique_ptr<VolumeFile> file) : file_(std::move(file)) {}

  uint64_t Size() const { return file_ ? file_->Size() : embedded_.size(); }
  // The buffer's size, or 0 when it could not be filled.
  size_t Read(MutableByteSpan buffer);
  // A seek that fails leaves the position as it was.
  Status Seek(uint64_t offset, SeekOrigin origin);
  Result<PoolBuffer> ReadAll();

 private:
  std::unique_ptr<VolumeFile> file_;
  ByteSpan embedded_;
  size_t position_ = 0;
};

// "file://path" is looked for on the driver's own volume, then as "fsN:\path" when it has that form, then on
// the other volumes. Any other name is that of an embedded file.
std::optional<FileObject> FileOpenByName(std::string_view name, uint64_t mode = uefi::kFileModeRead);

}  // namespace foyer
