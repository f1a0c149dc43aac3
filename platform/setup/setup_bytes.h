// The bytes of the board's "Setup" variable that the driver reads, in order of their offsets.
#pragma once

#include <cstdint>

namespace foyer {

enum class SetupByte : uint16_t {
  kFastBoot = 4,
  kBootAfterPowerLoss = 5,
  kTpmEnabled = 13,
  kTpmAbsent = 18,
  kTpmSupport = 40,
  kHideStorageList = 245,
  kCsmChoice = 423,
  kCsmState = 424,
  kNetworkBootPolicy = 430,
  kStartInEasyMode = 437,
  kPerformanceProfile = 438,
  kDisableAnimations = 439,
  kDisableBootMenu = 442,
  kShowSetupHint = 448,
  kHideDecoration = 454,
};

}  // namespace foyer
