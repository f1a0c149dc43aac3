// The engine's standard message boxes, in its own strings.
#pragma once

#include "engine/forms/hii_strings.h"
#include "platform/protocols/setup_interface.h"
#include "strings/text_boxes.h"

namespace foyer {

inline const MessageBoxRecord kLoadPreviousValuesBox{.title = str::kLoadPreviousValues,
                                                     .message = str::kLoadPreviousValuesQuestion};
inline const MessageBoxRecord kLoadFailSafeDefaultsBox{.title = str::kLoadFailSafeDefaults,
                                                       .message = str::kLoadFailSafeDefaultsQuestion};
inline const MessageBoxRecord kLoadOptimizedDefaultsBox{.title = str::kLoadOptimizedDefaults,
                                                        .message = str::kLoadOptimizedDefaultsQuestion};
inline const MessageBoxRecord kSaveValuesBox{.title = str::kSaveSetupValues, .message = str::kSaveQuestion};
inline const MessageBoxRecord kSaveAndExitBox{.title = str::kSaveAndExit,
                                              .message = str::kSaveAndExitQuestion};
inline const MessageBoxRecord kExitWithoutSavingBox{.title = str::kExitWithoutSaving,
                                                    .message = str::kExitWithoutSavingQuestion};
inline const MessageBoxRecord kSaveAndResetBox{.title = str::kSaveAndReset,
                                               .message = str::kSaveAndResetQuestion};
inline const MessageBoxRecord kResetWithoutSavingBox{.title = str::kResetWithoutSaving,
                                                     .message = str::kResetWithoutSavingQuestion};
inline const MessageBoxRecord kGeneralHelpBox{.title = str::kGeneralHelp, .message = str::kGeneralHelpText};
inline const MessageBoxRecord kSaveUserDefaultsBox{.title = str::kSaveUserDefaults,
                                                   .message = str::kSaveQuestion};
inline const MessageBoxRecord kRestoreUserDefaultsBox{.title = str::kRestoreUserDefaults,
                                                      .message = str::kRestoreUserDefaultsQuestion};
inline const MessageBoxRecord kInvalidPasswordBox{.title = str::kErrorTitle,
                                                  .message = str::kInvalidPassword};
inline const MessageBoxRecord kClearOldPasswordBox{.title = str::kWarningTitle,
                                                   .message = str::kClearOldPasswordQuestion};
inline const MessageBoxRecord kChangeNeedsRestartBox{.title = str::kWarningTitle,
                                                     .message = str::kChangeNeedsRestart};
inline const MessageBoxRecord kShellLaunchWarningBox{.title = str::kWarningTitle,
                                                     .message = str::kShellLaunchWarning};
inline const MessageBoxRecord kInvalidInputRangeBox{.title = str::kErrorTitle,
                                                    .message = str::kInvalidInputRange};
inline const MessageBoxRecord kBootOptionReservedBox{.title = str::kWarningTitle,
                                                     .message = str::kBootOptionReserved};
inline const MessageBoxRecord kBootOptionNameReservedBox{.title = str::kWarningTitle,
                                                         .message = str::kBootOptionNameReserved};
inline const MessageBoxRecord kBootOptionIncompleteBox{.title = str::kWarningTitle,
                                                       .message = str::kBootOptionIncomplete};
inline const MessageBoxRecord kDriverOptionIncompleteBox{.title = str::kWarningTitle,
                                                         .message = str::kDriverOptionIncomplete};

}  // namespace foyer
