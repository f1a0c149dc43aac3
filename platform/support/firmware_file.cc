#include "platform/support/firmware_file.h"

#include "platform/support/protocol.h"

namespace foyer {

Result<PoolBuffer> ReadFvSection(uefi::FirmwareVolume2Protocol& volume, const Guid& file,
                                 uefi::SectionType type, size_t instance) {
  void* data = nullptr;
  size_t size = 0;
  uint32_t authentication = 0;
  TRY(volume.ReadSection(&volume, &file, type, instance, &data, &size, &authentication));
  return PoolBuffer(data, size);
}

Result<PoolBuffer> ReadFvRawSection(const Guid& file) {
  for (const Handle handle : LocateHandles(uefi::FirmwareVolume2Protocol::kGuid)) {
    auto* volume = HandleProtocol<uefi::FirmwareVolume2Protocol>(handle);
    if (!volume) continue;
    Result<PoolBuffer> section = ReadFvSection(*volume, file, uefi::SectionType::kRaw);
    if (section || section.status() == Status::kBufferTooSmall) return section;
  }
  return Status::kNotFound;
}

}  // namespace foyer
