#include "board/forms/variable_list.h"

#include "platform/support/load_option.h"

namespace foyer::board {
namespace {

using Source = VariableDefinition::Source;

constexpr uint32_t kForThisBoot = uefi::kVariableBootService;
constexpr uint32_t kHiddenFromSystem = uefi::kVariableNonVolatile | uefi::kVariableBootService;
constexpr VariableFlags kNeverSaved{.never_written = true, .efi_varstore = true};

// A special action is found by its variable's GUID. That of the shell's variable is also the file to boot.
constexpr VariableName kFrontEndActionVariable{u"FrontEndAction",
                                               "9C36E1A8-74D0-4F5B-82E9-0B6D45C7A3F1"_guid};
constexpr VariableName kShellActionVariable{u"ShellAction", "C57AD6B7-0515-40A8-9D21-551652854E37"_guid};
constexpr VariableName kOnceVariable{u"SingleInstance", "31B8F06C-D947-4E2A-95C3-7A0E84D1B6F2"_guid};
constexpr VariableName kDriverEntriesVariable{u"DriverEntries", "6F2D94B1-38AE-47C5-A0F8-D41C7E5B0963"_guid};

constexpr VariableName Own(const char16_t* name) { return {name, kBoardVariableGuid}; }

// Something that the user sets and that outlives a restart.
VariableDefinition Setting(auto index, VariableName id, const auto& defaults,
                           uint32_t attributes = uefi::kVariableDefaultAttributes) {
  return {.index = VariableIndex(index), .id = id, .layout = AsBytes(defaults), .attributes = attributes};
}

// A variable that the engine keeps, and saves with the settings.
VariableDefinition EngineOwned(auto index, VariableName id, const auto& shape,
                               uint32_t attributes = kForThisBoot) {
  return {.index = VariableIndex(index),
          .id = id,
          .layout = AsBytes(shape),
          .attributes = attributes,
          .source = Source::kElsewhere};
}

// Someone else's variable that the forms only read.
VariableDefinition Observed(auto index, VariableName id, const auto& shape,
                            VariableFlags flags = kNeverSaved) {
  VariableDefinition variable = EngineOwned(index, id, shape);
  variable.flags = flags;
  return variable;
}

// A variable that exists for the sake of the forms.
VariableDefinition Scratch(auto index, VariableName id, const auto& value) {
  return {.index = VariableIndex(index),
          .id = id,
          .layout = AsBytes(value),
          .attributes = kForThisBoot,
          .flags = kNeverSaved};
}

// Reached through the board's Config Access rather than as a UEFI variable.
VariableDefinition Routed(VariableDefinition variable) {
  variable.flags.efi_varstore = false;
  return variable;
}

}  // namespace

std::span<const VariableDefinition> BoardVariables() {
  using enum VariableIndex;
  // The engine refreshes these from inside the browser, which needs buffer varstores.
  constexpr VariableFlags kPushedByEngine{.never_written = true};
  static const VariableDefinition variables[] = {
      Setting(VariableIndex::kSetup, kSetupVariable, board::kSetup),
      EngineOwned(kLanguage, kPlatformLangVariable, state::kLanguage, uefi::kVariableDefaultAttributes),
      Setting(kPostTimeout, kPostTimeoutVariable, kPostTimeoutSeconds),
      // The snapshot holds the passwords too.
      {.index = kUserDefaults,
       .id = Own(u"UserDefaults"),
       .attributes = kHiddenFromSystem,
       .source = Source::kElsewhere},
      Observed(kDriverEntries, kDriverEntriesVariable, state::kDriverEntryCount),
      Setting(VariableIndex::kPasswords, kPasswordVariable, board::kPasswords, kHiddenFromSystem),
      EngineOwned(kDriveSecurity, kIdeSecDevVariable, state::kDrive),
      EngineOwned(kBootOrder, kBootOrderVariable, state::kBootOrder, uefi::kVariableDefaultAttributes),
      EngineOwned(kLegacyDevOrder, kLegacyDevOrderVariable, state::kLegacyOrder,
                  uefi::kVariableDefaultAttributes),
      Scratch(kBootOptionToDelete, Own(u"BootOptionToDelete"), state::kBootOptionToDelete),
      EngineOwned(kBootOptionCount, kBootManagerVariable, state::kBootOptionCount),
      EngineOwned(kBootListCount, kBootNowCountVariable, state::kBootListCount),
      Observed(kLanguageCodes, kPlatformLangCodesVariable, state::kLanguageCodes),
      Observed(14, kLegacyDevVariable, state::kLegacyGroupCount),
      EngineOwned(kLegacyGroupDeviceCount, kLegacyGroupVariable, state::kLegacyDeviceCount),
      Observed(kDynamicPageCount, kDynamicPageCountVariable, state::kDriverPageCount),
      Observed(19, kDrvHealthCtrlCntVariable, state::kHealthControllerCount),
      EngineOwned(kDriverOptionCount, kDriverManagerVariable, state::kDriverOptionCount),
      EngineOwned(kDriverOrder, kDriverOrderVariable, state::kDriverOrder, uefi::kVariableDefaultAttributes),
      Scratch(kDriverOptionToDelete, Own(u"DriverOptionToDelete"), state::kDriverOptionToDelete),

      Setting(31, kPlatformSettingsVariable, kPlatform),
      Routed(Setting(kTuningIndex, kOcSettingsVariable, kTuning)),
      Setting(33, kFanSettingsVariable, kFans),
      Setting(34, kFanConfigVariable, kFanConfig),
      Setting(35, kNetworkStackVariable, kNetworkStack),
      Setting(36, kSecureBootSetupVariable, kSecureBootWanted, kHiddenFromSystem),
      {.index = VariableIndex{37},
       .id = Own(u"ResetRequest"),
       .layout = AsBytes(state::kResetRequest),
       .attributes = kForThisBoot,
       .varstore_id = kResetRequestVarstoreId},
      Scratch(kHealthDriverCountIndex, kHealthDriverCountVariable, state::kHealthDriverCount),
      Scratch(39, kFrontEndActionVariable, state::kFrontEndAction),
      Scratch(40, kShellActionVariable, state::kShellAction),
      Scratch(41, kOnceVariable, state::kOnce),
      Scratch(42, Own(u"Reading"), state::kReading),

      // It has to exist for the engine to refresh it.
      {.index = VariableIndex{47},
       .id = kSecureVarPresentVariable,
       .layout = AsBytes(state::kKeys),
       .attributes = kForThisBoot,
       .flags = kPushedByEngine},
      Observed(48, GlobalVariable(u"SecureBoot"), state::kSecureBootActive, kPushedByEngine),
      Observed(49, GlobalVariable(u"SetupMode"), state::kSecureBootSetupMode, kPushedByEngine),
  };
  return variables;
}

}  // namespace foyer::board
