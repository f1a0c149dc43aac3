// Installed by Foyer: lets a driver that takes long keep the POST hot keys working.
#pragma once

#include "platform/setup/boot_flow.h"

namespace foyer {

struct PostGlueProtocol {
  static constexpr Guid kGuid = "42544F90-B0C2-42F2-884D-2769AE6599C5"_guid;

  // kNotReady while no key has asked for anything.
  Status(EFIAPI* PollPostKeys)(bool* setup_requested, BootFlowCode* code);
  void(EFIAPI* StopPostTimer)();
  void(EFIAPI* UnlockDrives)();
};

}  // namespace foyer
