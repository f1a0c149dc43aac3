#include "platform/support/open_file.h"

#include "platform/support/protocol.h"

namespace foyer {

Result<OpenFile> OpenVolumeRoot(Handle device) {
  auto* volume = HandleProtocol<uefi::SimpleFileSystemProtocol>(device);
  if (!volume) return Status::kUnsupported;
  uefi::FileProtocol* root = nullptr;
  TRY(volume->OpenVolume(volume, &root));
  return OpenFile(root);
}

Result<OpenFile> OpenFileIn(uefi::FileProtocol& folder, const std::u16string& path, uint64_t mode,
                            uint64_t attributes) {
  uefi::FileProtocol* file = nullptr;
  TRY(folder.Open(&folder, &file, path.c_str(), mode, attributes));
  return OpenFile(file);
}

Result<PoolBuffer> ReadFileInfo(uefi::FileProtocol& file, const Guid& type) {
  return ReadSized([&](void* buffer, size_t* size) { return file.GetInfo(&file, &type, size, buffer); });
}

}  // namespace foyer
