// The bytes of the board's "Setup" variable that the driver reads, in order of their offsets.
#pragma once

#include <cstdint>

#include "platform/setup/variables.h"

namespace foyer {

enum class SetupByte : uint16_t {
  kFastBoot = 4,
  kBootAfterPowerLoss = 5,
  kTpmEnabled = 13,
  kTpmAbsent = 18,
  kTpmSupportedBanks = 28,  // Five bytes.
  kTpmActiveBanks = 33,     // Four bytes.
  kTpmLastBankActive = 37,
  kTpmSupport = 40,
  kHideStorageList = 245,
  kTuningResult = 353,
  kReportTuningFailure = 354,
  kCsmChoice = 423,
  kCsmState = 424,
  kFirstCsmPolicy = 429,  // Five bytes.
  kNetworkBootPolicy = 430,
  kStartInEasyMode = 437,
  kPerformanceProfile = 438,
  kDisableAnimations = 439,
  kDisableBootMenu = 442,
  kShowSetupHint = 448,
  kHideDecoration = 454,
};

// The values of kCsmState, and of kCsmChoice when it is not 0.
inline constexpr uint8_t kCsmOn = 1;
inline constexpr uint8_t kCsmOff = 2;

// From storage, whatever setup's cache holds.
inline Result<uint8_t> ReadStoredSetupByte(SetupByte byte) {
  return ReadAt<uint8_t>(TRY(GetVariableAlloc(kSetupVariable)), std::to_underlying(byte));
}

}  // namespace foyer
