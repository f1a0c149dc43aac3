// Checks what the user typed for a password control, and stores the new password.
#pragma once

#include <string_view>

#include "engine/data/setup_tables.h"

namespace foyer {

struct TypedPasswords {
  std::u16string_view current;
  std::u16string_view fresh;
  std::u16string_view confirmation;
};

enum class PasswordResult {
  kStored,
  kClearRequested,  // The current password is right and no new one was given. Nothing has changed yet.
  kInvalid,         // Also when it could not be stored, or its driver refused it.
  kWrongCurrent,
};

inline bool IsDrivePassword(const SetupControlRecord& control) {
  return control.variable == VariableIndex::kDriveSecurity;
}

bool HasPassword(const SetupControlRecord& control);

// The steps of ChangePassword, for a dialogue that asks for one text at a time. Storing an empty text clears
// the password.
bool IsCurrentPassword(const SetupControlRecord& control, std::u16string_view typed);
bool IsSamePassword(const SetupControlRecord& control, std::u16string_view first, std::u16string_view second);
Status StorePassword(const SetupControlRecord& control, std::u16string_view typed);

PasswordResult ChangePassword(const SetupControlRecord& control, const TypedPasswords& typed);

}  // namespace foyer
