// The description of the board's setup pages. It is compiled into the forms generator, not into the board.
#pragma once

#include "board/forms/variable_list.h"
#include "board_strings/forms.h"
#include "tools/forms/description.h"

namespace foyer::board::pages {

using namespace text;
using namespace tools;

enum Form : uefi::FormId {
  // The driver knows these by their numbers.
  kMenuForm = 10001,
  kFavouritesForm = 10003,
  kMainForm = 10004,
  kHiddenForm = 10005,
  kTuningForm = 10009,
  kAdvancedForm = 10010,
  kMonitorForm = 10013,
  kBootForm = 10015,
  kToolsForm = 10017,
  kExitForm = 10018,
  kSecurityForm = 10019,
  kProcessorForm = 10038,
  kPowerForm = 10082,
  kTimingsForm = 10393,
  // It keeps these out of the favourites tree, and the first three out of the list of changes.
  kDriveForm = 10022,
  kHealthForm = 10023,
  kHealthControllersForm = 10024,
  kLegacyGroupForm = 10027,
  kDriverOptionsForm = 10028,

  kSecureBootForm = 10100,
  kStorageForm,
  kDevicesForm,
  kPciForm,
  kUsbForm,
  kCpuFanForm,
  kChassisFanForm,
  kLegacyBootForm,
  // Not 10075: the driver lays that form out as a dense table, and this page reads like Main's facts.
  kAboutForm,
};

Row MainTab();
Row TuningTab();
Row AdvancedTab();
Row MonitorTab();
Row BootTab();
Row ToolsTab();
Row ExitTab();

FormSetDescription BoardFormSet();

// The kinds of row that several pages use.

Row Switch(StringId prompt, Field field);
// For a field that is 1 when the feature is off.
Row InvertedSwitch(StringId prompt, Field field);
Row YesOrNo(StringId prompt, Field field);

// "Auto", then the numbers from `first` to `last`, each followed by `unit`.
std::vector<Option> AutoOrNumber(int first, int last, int step = 1, std::string_view unit = "");

// A label whose value the board sets when it starts.
Row Fact(StringId prompt);

}  // namespace foyer::board::pages
