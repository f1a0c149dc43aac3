// The two tabs whose rows do something rather than set something.
#include "board/forms/pages/pages.h"

namespace foyer::board::pages {
namespace {

// The link works through the field `state::kFrontEndAction`, which BoardFormSet also lists among
// its special actions. Both places must name the same field.
Row Command(StringId prompt, FrontEndAction action) {
  return Link(prompt).Runs(state::kFrontEndAction, action);
}

// Holds no settings: its rows are headings and facts, and a fact reads "-" until its value is set.
Row About() {
  return Submenu(kAbout, kAboutForm,
                 {
                     Heading(kPlatformFirmware),
                     Fact(kVendor),
                     Fact(kUefiVersion),
                     Separator(),
                     Heading(kProcessor),
                     Fact(kProcessorVendor),
                     Fact(kProcessorSignature),
                 });
}

}  // namespace

// About is the one row here that is open to users other than the administrator. The shell row goes
// through a field of its own, because BoardFormSet ties the paths of the shell file to
// `state::kShellAction`.
Row ToolsTab() {
  return Submenu(kTools, kToolsForm,
                 {
                     Command(kUpdateFirmware, FrontEndAction::kUpdateFirmware).AdministratorOnly(),
                     Button(kProfiles).AdministratorOnly(),
                     Link(kShell).Runs(state::kShellAction, 1).AdministratorOnly(),
                     About(),
                 });
}

// Prompts and actions differ in name for the discarding rows: kDiscard runs kLoadPreviousValues,
// so it stays in setup, while the two longer ones leave without saving.
Row ExitTab() {
  return Submenu(kExit, kExitForm,
                 {
                     Command(kSaveAndExit, FrontEndAction::kSaveAndExit),
                     Command(kSaveAndReset, FrontEndAction::kSaveAndReset),
                     Command(kDiscardAndExit, FrontEndAction::kExitWithoutSaving),
                     Command(kDiscardAndReset, FrontEndAction::kResetWithoutSaving),
                     Separator(),
                     Command(kSave, FrontEndAction::kSave),
                     Command(kDiscard, FrontEndAction::kLoadPreviousValues),
                     Command(kLoadDefaults, FrontEndAction::kLoadDefaults),
                     Separator(),
                     // The user defaults hold the passwords.
                     Command(kSaveUserDefaults, FrontEndAction::kSaveUserDefaults).AdministratorOnly(),
                     Command(kRestoreUserDefaults, FrontEndAction::kRestoreUserDefaults).AdministratorOnly(),
                     Separator(),
                     Button(kStartPage),
                 });
}

}  // namespace foyer::board::pages
