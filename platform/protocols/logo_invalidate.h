// Installed by Foyer: a driver that draws over the boot logo says so here.
#pragma once

#include "platform/uefi/base.h"

namespace foyer {

struct LogoInvalidateProtocol {
  static constexpr uefi::Guid kGuid = "73905351-EB4D-4637-A83B-D1BF6C1C48EB"_guid;

  uefi::Status(EFIAPI* InvalidateBootLogo)();
};

}  // namespace foyer
