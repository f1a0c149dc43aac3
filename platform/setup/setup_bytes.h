// The bytes of the board's "Setup" variable that the driver reads, in order of their offsets.
#pragma once

#include <cstdint>

namespace foyer {

enum class SetupByte : uint16_t {
  kHideStorageList = 245,
  kStartInEasyMode = 437,
  kPerformanceProfile = 438,
  kDisableAnimations = 439,
  kHideDecoration = 454,
};

}  // namespace foyer
