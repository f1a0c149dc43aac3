// Files and folders of a volume that close themselves.
#pragma once

#include <memory>
#include <string>

#include "platform/support/pool.h"
#include "platform/support/services.h"
#include "platform/uefi/file_system.h"

namespace foyer {

struct FileCloser {
  void operator()(uefi::FileProtocol* file) const { IgnoreStatus(file->Close(file)); }
};
using OpenFile = std::unique_ptr<uefi::FileProtocol, FileCloser>;

// The root folder of the volume on `device`.
Result<OpenFile> OpenVolumeRoot(Handle device);

Result<OpenFile> OpenFileIn(uefi::FileProtocol& folder, const std::u16string& path, uint64_t mode,
                            uint64_t attributes = 0);

// A uefi::FileInfo or a uefi::FileSystemInfo, by its GUID, with the name that follows it.
Result<PoolBuffer> ReadFileInfo(uefi::FileProtocol& file, const Guid& type);

}  // namespace foyer
