// A device that hands over one file, such as a network card that boots.
#pragma once

#include "platform/uefi/device_path.h"

namespace uefi {

struct LoadFileProtocol {
  static constexpr Guid kGuid = "56EC3091-954C-11D2-8E3F-00A0C969723B"_guid;

  Status(EFIAPI* LoadFile)(LoadFileProtocol* self, const DevicePathProtocol* path, bool boot_policy,
                           size_t* size, void* buffer);
};

}  // namespace uefi
