// Optional: starts every boot under BootFlowCode::kFastBoot.
#pragma once

#include "platform/uefi/base.h"

namespace foyer {

struct BootStartPeerProtocol {
  static constexpr uefi::Guid kGuid = "30CB7768-ECDE-445A-BAAC-665445095522"_guid;

  uefi::Status(EFIAPI* Start)();
};

}  // namespace foyer
