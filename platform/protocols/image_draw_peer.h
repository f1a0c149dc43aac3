// Optional: shows a picture of its own under BootFlowCode::kPeerImage, and then takes over.
#pragma once

#include "platform/uefi/base.h"

namespace foyer {

struct ImageDrawPeerProtocol {
  static constexpr uefi::Guid kGuid = "8FE545E5-DCA9-4D52-BFCD-8F13E717015F"_guid;

  uefi::Status(EFIAPI* Run)(ImageDrawPeerProtocol* self);
  uefi::Status(EFIAPI* GetImage)(ImageDrawPeerProtocol* self, size_t* x, size_t* y, const uint8_t** bitmap);
};

}  // namespace foyer
