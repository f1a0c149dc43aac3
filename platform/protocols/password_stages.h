// What other drivers learn of the password prompt: the stages that it announces, and its result.
#pragma once

#include "platform/support/variables.h"

namespace foyer {

inline constexpr Guid PasswordPromptStartGuid = "073E7E01-2611-4E85-B896-A3B6767CBA00"_guid;
inline constexpr Guid AdminPasswordAcceptedGuid = "541D5A75-95EE-43C7-9E5D-2394DC486249"_guid;
inline constexpr Guid UserPasswordAcceptedGuid = "AB1404CA-4801-4208-98BF-30D521DAD4D3"_guid;
inline constexpr Guid PasswordFailedGuid = "D69240C0-DD40-4F2D-9863-4848DA6E615F"_guid;
// The last stage, whatever the result.
inline constexpr Guid PasswordCheckGuid = "B9B038B0-E2B6-4AAB-9435-4165ECFED032"_guid;

// One byte: 1 for a user, 0 for the administrator. Absent until a level is granted.
inline constexpr VariableName kSystemAccessVariable{u"SystemAccess",
                                                    "E770BB69-BCB4-4D04-9E97-23FF9456FEAC"_guid};

}  // namespace foyer
