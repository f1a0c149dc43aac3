// The board's setup variables, each at its index in the setup database.
#pragma once

#include "board/forms/settings.h"
#include "platform/setup/boot_variables.h"
#include "platform/setup/variable_definition.h"

namespace foyer::board {

inline constexpr Guid kBoardVariableGuid = "4A7C20D5-91E3-4B68-8F0A-C5D2367E19B4"_guid;
inline constexpr VariableName kPostTimeoutVariable{u"PostTimeout", kBoardVariableGuid};
inline constexpr VariableName kPlatformSettingsVariable{u"PlatformSettings", kBoardVariableGuid};
inline constexpr VariableName kHealthDriverCountVariable{u"HealthDriverCount",
                                                         "E08F5B37-2A64-4C91-B7D3-49A1F6C0825E"_guid};

// The engine gives a meaning to the indices below 31 and from 47 to 54.
inline constexpr VariableIndex kTuningIndex{32};
inline constexpr VariableIndex kHealthDriverCountIndex{38};

// What the forms show or test without its being a setting. The constants only give these variables a shape.
namespace state {

inline constexpr uint16_t kLanguage{}, kLanguageCodes{};
inline constexpr uint16_t kBootOrder{}, kBootOptionCount{}, kBootListCount{};
inline constexpr uint16_t kDriverOrder{}, kDriverOptionCount{};
inline constexpr uint16_t kLegacyOrder{}, kLegacyGroupCount{}, kLegacyDeviceCount{};
inline constexpr uint16_t kDriverEntryCount{};
inline constexpr uint64_t kDriverPageCount{}, kHealthControllerCount{};
inline constexpr DriveSecurityData kDrive{};
inline constexpr uint8_t kSecureBootActive{}, kSecureBootSetupMode{};

struct KeyStatus {
  uint8_t dbx, dbt, dbr, db, kek, pk;
};
inline constexpr KeyStatus kKeys{};

// The board stores these at every start.
inline constexpr uint16_t kNoOption = 0xFFFF;
inline constexpr uint16_t kBootOptionToDelete = kNoOption, kDriverOptionToDelete = kNoOption;
inline constexpr uint16_t kOnce = 1;  // Counts the templates that have a single instance.
inline constexpr uint16_t kHealthDriverCount{}, kResetRequest{};
inline constexpr uint8_t kFrontEndAction{}, kShellAction{}, kReading{};

}  // namespace state

std::span<const VariableDefinition> BoardVariables();

}  // namespace foyer::board
