// The kinds of VolumeFile. Each function fails for a null device.
#pragma once

#include "platform/support/services.h"
#include "toolkit/files/volume_file.h"

namespace foyer {

using OpenedFile = Result<std::unique_ptr<VolumeFile>>;

struct DeviceWindow {
  uint64_t start = 0;
  uint64_t length = 0;  // 0 reaches to the end.
};

OpenedFile OpenFileOnVolume(Handle device, std::string_view path, uint64_t mode);
// `file` is a GUID, with or without dashes, or the name in a file's user-interface section.
OpenedFile OpenFirmwareFile(Handle device, std::string_view file, uefi::SectionType section);
OpenedFile OpenWholeFirmwareVolume(Handle device);
OpenedFile OpenMemoryWindow(DeviceWindow window);
OpenedFile OpenBlockWindow(Handle device, DeviceWindow window);
OpenedFile OpenLoadFile(Handle device);

}  // namespace foyer
