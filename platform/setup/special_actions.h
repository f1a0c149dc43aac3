// What the special-action records of the setup database can ask for.
//
// A control selects an action by sitting in a condition that compares a variable with the action's GUID. The
// value compared with is the action's parameter.
#pragma once

#include "platform/uefi/hii_config.h"

namespace foyer {

enum class SpecialActionKind : uint32_t {
  kNone = 0,
  kBootList = 1,
  kFrontEndAction = 2,
  kDriverEntries = 3,
  kLanguages = 5,
  kLegacyGroups = 7,
  kDrives = 8,
  kDriverPages = 14,
  kHealthDrivers = 16,
  kHealthControllers = 17,
  kDriverOrder = 18,
};

// The parameter of a control that stands for as many instances as its variable counts.
inline constexpr uint16_t kTemplateParameter = 0xFFFF;

// The question of which a driver is told before one of its templates is expanded, if the action asks for
// that.
inline constexpr uefi::QuestionId kBeforeExpandingQuestion = 0xFFFE;

// The parameters of SpecialActionKind::kFrontEndAction.
enum class FrontEndAction : uint8_t {
  kSaveAndExit = 1,
  kExitWithoutSaving = 2,
  kSave = 3,
  kLoadPreviousValues = 4,
  kLoadDefaults = 5,
  kSaveUserDefaults = 6,
  kRestoreUserDefaults = 7,
  kSaveAndReset = 9,
  kResetWithoutSaving = 10,
  kUpdateFirmware = 0x27,
};

}  // namespace foyer
