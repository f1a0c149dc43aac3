// The protocol through which a driver reports on, and repairs, its controllers.
#pragma once

#include "platform/uefi/hii.h"

namespace uefi {

enum class HealthState : uint32_t {
  kHealthy,
  kRepairRequired,
  kConfigurationRequired,
  kFailed,
  kReconnectRequired,
  kRebootRequired,
};

// A list of these ends in one without a handle.
struct HealthMessage {
  HiiHandle hii_handle;
  StringId text;
  uint64_t code;
};
static_assert(sizeof(HealthMessage) == 24);

struct DriverHealthProtocol {
  static constexpr Guid kGuid = "2A534210-9280-41D8-AE79-CADA01A2B127"_guid;
  using Self = DriverHealthProtocol;

  // Without a controller it is about the driver as a whole. The caller frees `*messages`.
  Status(EFIAPI* GetHealthStatus)(Self*, Handle controller, Handle child, HealthState* state,
                                  HealthMessage** messages, HiiHandle* form);
  Status(EFIAPI* Repair)(Self*, Handle controller, Handle child, void* progress);
};

}  // namespace uefi
