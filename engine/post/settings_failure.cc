#include "engine/post/settings_failure.h"

#include "engine/post/boot_logo.h"
#include "engine/post/post_state.h"
#include "platform/protocols/settings_failure.h"
#include "platform/setup/setup_bytes.h"
#include "platform/support/protocol.h"

namespace foyer {
namespace {

constexpr Guid CmosFailFlagVariableGuid = "C89DC9C7-5105-472C-A743-B1621E142B41"_guid;
constexpr VariableName kCmosFailFlagVariable{u"CMOSfailflag", CmosFailFlagVariableGuid};

struct CmosFailFlags {
  uint8_t reserved;
  uint8_t unreported;
};

bool SetupByteIs(SetupByte byte, uint8_t value) { return ReadStoredSetupByte(byte).value_or(0) == value; }

// A fast boot checks only when the settings ask for it, and lets them tell of a failure.
bool CheckDuringFastBoot(SettingsFailureProtocol& failure) {
  constexpr uint8_t kAlwaysFast = 2, kTuningFailed = 11;
  if (!SetupByteIs(SetupByte::kFastBoot, 0) && !SetupByteIs(SetupByte::kBootAfterPowerLoss, kAlwaysFast)) {
    failure.Check();
  }
  failure.check_failed = 0;
  return SetupByteIs(SetupByte::kReportTuningFailure, 1) &&
         SetupByteIs(SetupByte::kTuningResult, kTuningFailed);
}

void MarkReported() {
  Result<CmosFailFlags> flags = ReadVariable<CmosFailFlags>(kCmosFailFlagVariable);
  if (!flags || flags->unreported != 1) return;
  flags->unreported = 0;
  // Refused only by a full store: the failure is reported again at the next start.
  IgnoreStatus(ReplaceVariable(kCmosFailFlagVariable, uefi::kVariableDefaultAttributes, AsBytes(*flags)));
}

}  // namespace

void CheckSettingsFailure() {
  auto* failure = LocateProtocol<SettingsFailureProtocol>();
  if (!failure) return;
  bool noted_in_setup = false;
  if (ReadBootFlowVariable() == BootFlowCode::kFastBoot) {
    noted_in_setup = CheckDuringFastBoot(*failure);
  } else {
    failure->Check();
  }

  const auto* gate = LocateProtocol<SettingsFailureGateProtocol>();
  if (!gate || gate->MayReport(failure) != Status::kSuccess) return;
  if (failure->check_failed != 1 && failure->settings_lost != 1 && !noted_in_setup) return;

  HideBootLogo();
  uint8_t enter_setup = 0;
  if (failure->AskUser(&enter_setup) == SettingsFailureProtocol::kSetupRequired || enter_setup == 1) {
    EnterSetupFlag = true;
    CurrentBootFlow = BootFlowCode::kNormal;
    // It replaces whatever is stored, so only a full store refuses it; the stored code then runs, as it would
    // have without the question.
    IgnoreStatus(WriteBootFlowVariable(CurrentBootFlow));
  }
  MarkReported();
}

}  // namespace foyer
