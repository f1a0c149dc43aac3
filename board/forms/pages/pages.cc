/*
 * Assembles the whole form set and supplies the row helpers that the tabs share. BoardFormSet
 * calls each tab's function once and nests the rows that come back in a single menu, next to the
 * variables, the special actions and the hidden form. The helpers are thin layers over Choice and
 * Label, so what they add is the pairing of an option's text with the number that is stored.
 */
#include "board/forms/pages/pages.h"

#include <format>

#include "board/forms/live_texts.h"

namespace foyer::board::pages {

Row Switch(StringId prompt, Field field) { return Choice(prompt, field, {{kDisabled, 0}, {kEnabled, 1}}); }
// The texts keep their order and only the numbers swap: picking Enabled stores 0.
Row InvertedSwitch(StringId prompt, Field field) {
  return Choice(prompt, field, {{kDisabled, 1}, {kEnabled, 0}});
}
Row YesOrNo(StringId prompt, Field field) { return Choice(prompt, field, {{kNo, 0}, {kYes, 1}}).ReadOnly(); }

std::vector<Option> AutoOrNumber(int first, int last, int step, std::string_view unit) {
  // Auto takes the number 0, so `first` has to be above 0 or two options would share a value.
  std::vector<Option> options{{kAuto, kAutomatic}};
  // `step` must be positive for the loop to end, and `last` is offered only if whole steps reach
  // it: 2000 to 4000 by 200 gives 11 numbers after Auto.
  for (int value = first; value <= last; value += step)
    options.emplace_back(std::format("{}{}", value, unit), value);
  return options;
}

Row Fact(StringId prompt) { return Label(prompt, {ValueSlot(prompt), "-"}); }

FormSetDescription BoardFormSet() {
  using enum SpecialActionKind;
  return {
      .formset = {.guid = SecureBootSetupGuid, .formset_class = 1, .subclass = 0},
      .variables = BoardVariables(),
      .special_actions =
          {
              {state::kBootOptionCount, kBootList},
              {state::kBootListCount, kBootList},
              {state::kOnce, kBootList},
              {state::kFrontEndAction, SpecialActionKind::kFrontEndAction},
              {state::kDriverEntryCount, kDriverEntries},
              {state::kLanguageCodes, kLanguages},
              {state::kLegacyGroupCount, kLegacyGroups},
              {state::kDrive.drive_count, kDrives},
              {state::kDriverPageCount, kDriverPages},
              {state::kHealthDriverCount, kHealthDrivers, {.by_kind = true, .notify_before_expanding = true}},
              {state::kHealthControllerCount, kHealthControllers},
              {state::kDriverOptionCount, kDriverOrder},
              {.field = state::kShellAction,
               .flags = {.boot_firmware_file = true, .boot_path = true},
               .paths = u"\\shell.efi|\\EFI\\tools\\shell.efi"},
          },
      .menu = Submenu(kMenu, kMenuForm,
                      {
                          Submenu(kFavourites, kFavouritesForm, {}).Help(0),  // The driver fills it.
                          MainTab().Help(0),
                          TuningTab().Help(0),
                          AdvancedTab().Help(0),
                          MonitorTab().Help(0),
                          BootTab().Help(0),
                          ToolsTab().Help(0),
                          ExitTab().Help(0),
                      }),
      .hidden_form = kHiddenForm,
      .hidden_settings = {kSetup[SetupByte::kPerformanceProfile]},
  };
}

}  // namespace foyer::board::pages
