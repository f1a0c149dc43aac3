// The DXE services table, as far as it loads drivers from firmware volumes.
#pragma once

#include "platform/uefi/base.h"

namespace uefi {

struct DxeServices {
  static constexpr Guid kGuid = "05AD34BA-6F02-4214-952E-4DA0398E2BB9"_guid;

  TableHeader header;
  void* address_space_services[13];
  Status(EFIAPI* Dispatch)();
  void* Schedule;
  void* Trust;
  Status(EFIAPI* ProcessFirmwareVolume)(const void* volume, size_t size, Handle* handle);
};
static_assert(offsetof(DxeServices, ProcessFirmwareVolume) == 152);

}  // namespace uefi
