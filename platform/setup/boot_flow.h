// How drivers and the operating system tell the boot phase what to do next.
#pragma once

#include "platform/support/variables.h"

namespace foyer {

enum class BootFlowCode : uint32_t {
  kNormal = 0,
  kHoldInSetup = 1,  // Setup opens again after every exit.
  kRecoveryPage = 2,
  kEnterSetup = 4,
  kBootWithoutSetup = 5,
  kBootMenu = 6,
  kFastBoot = 7,  // A peer starts the boot; the POST manager returns when that is not possible.
  kServicePage = 9,
  kBootHotKey = 0xA,
  kPeerImage = 0xB,
  kBoardHotKey = 0x1005,
  kFirmwareUpdate = 0xA001,
  kStartPage = 0xA002,
};

inline constexpr Guid BootFlowVariableGuid = "EF152FB4-7B2F-427D-BDB4-7E0A05826E64"_guid;
inline constexpr VariableName kBootFlowVariable{u"BootFlow", BootFlowVariableGuid};
// A code of its own that goes before the one in "BootFlow".
inline constexpr VariableName kTpmBootFlowVariable{u"TPMBootFlow",
                                                   "B6460A49-0AC1-484F-AE58-F16EB239DB3D"_guid};

// One byte; 1 opens the firmware update at the next start.
inline constexpr Guid EnterVyUpdateVariableGuid = "96569704-FCF8-4D11-9972-95C0E1FF65B7"_guid;
inline constexpr VariableName kEnterVyUpdateVariable{u"EnterVyUpdate", EnterVyUpdateVariableGuid};
inline constexpr uint32_t kEnterVyUpdateAttributes = uefi::kVariableNonVolatile | uefi::kVariableBootService;
inline constexpr uint8_t kUpdateRequested = 1;

inline constexpr VariableName kOsIndicationsVariable = GlobalVariable(u"OsIndications");
inline constexpr VariableName kOsIndicationsSupportedVariable = GlobalVariable(u"OsIndicationsSupported");
inline constexpr uint64_t kBootToFirmwareUi = 0x01;

inline BootFlowCode ReadBootFlowVariable() {
  return ReadVariable<BootFlowCode>(kBootFlowVariable).value_or(BootFlowCode::kNormal);
}

// For this start only: the record is gone after a restart. It replaces one that an operating system stored.
inline Status WriteBootFlowVariable(BootFlowCode code) {
  return ReplaceVariable(kBootFlowVariable, uefi::kVariableBootService, AsBytes(code));
}

inline Status WriteEnterVyUpdateVariable(uint8_t value) {
  return ReplaceVariable(kEnterVyUpdateVariable, kEnterVyUpdateAttributes, AsBytes(value));
}

}  // namespace foyer
