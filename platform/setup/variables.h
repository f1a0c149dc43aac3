// The setup variables that both the driver and a board rely on.
#pragma once

#include "platform/support/variables.h"

namespace foyer {

// A position in the setup database's variable list. The database must keep the named ones where they are.
enum class VariableIndex : uint32_t {
  kSetup = 0,
  kLanguage = 1,
  kPostTimeout = 2,
  kUserDefaults = 3,
  kDriverEntries = 4,
  kPasswords = 5,
  kDriveSecurity = 6,
  kBootOrder = 7,
  kLegacyDevOrder = 8,
  kBootOptionToDelete = 9,
  kBootOptionToAdd = 10,
  kBootOptionCount = 11,
  kBootListCount = 12,
  kLanguageCodes = 13,
  kLegacyGroupDeviceCount = 15,
  kDynamicPageCount = 18,
  kDriverOptionCount = 22,
  kDriverOrder = 23,
  kDriverOptionToAdd = 24,
  kDriverOptionToDelete = 25,
};

// The varstore id of the variable in which a save asks for a reset.
inline constexpr uint32_t kResetRequestVarstoreId = 0xF017;

inline constexpr Guid SetupVariableGuid = "EC87D643-EBA4-4BB5-A1E5-3F3E36B20DA9"_guid;
inline constexpr VariableName kSetupVariable{u"Setup", SetupVariableGuid};
inline constexpr size_t kSetupVariableSize = 456;

inline constexpr VariableName kPlatformLangVariable = GlobalVariable(u"PlatformLang");
inline constexpr VariableName kPlatformLangCodesVariable = GlobalVariable(u"PlatformLangCodes");

inline constexpr VariableName kPasswordVariable{u"QULFRNSetup", "C811FA38-42C8-4579-A9BB-60E94EDDFB34"_guid};

inline constexpr Guid DynamicPageCountVariableGuid = "B63BF800-F267-4F55-9217-E97FB3B69846"_guid;
inline constexpr VariableName kDynamicPageCountVariable{u"DynamicPageCount", DynamicPageCountVariableGuid};

}  // namespace foyer
