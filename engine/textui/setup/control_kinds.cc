#include "engine/textui/setup/control_kinds.h"

#include "engine/forms/hii_strings.h"
#include "engine/textui/setup/date_time_control.h"
#include "engine/textui/setup/numeric_control.h"
#include "engine/textui/setup/select_controls.h"
#include "engine/textui/setup/simple_controls.h"
#include "engine/textui/setup/string_controls.h"
#include "strings/text_boxes.h"
#include "strings/text_setup.h"

namespace foyer {
namespace {

template <class Control>
std::unique_ptr<PageControl> Create(SetupApplication& application, ShownControl shown) {
  return std::make_unique<Control>(application, std::move(shown));
}

struct ControlKindEntry {
  ControlKind kind;
  std::unique_ptr<PageControl> (*create)(SetupApplication&, ShownControl);
};

constexpr ControlKindEntry kControlKinds[] = {
    {ControlKind::kReference, Create<SubmenuControl>},
    {ControlKind::kMemo, Create<MemoControl>},
    {ControlKind::kText, Create<TextControl>},
    {ControlKind::kString, Create<StringControl>},
    {ControlKind::kDate, Create<DateControl>},
    {ControlKind::kTime, Create<TimeControl>},
    {ControlKind::kOneOf, Create<PopupSelectControl>},
    {ControlKind::kCheckbox, Create<PopupSelectControl>},
    {ControlKind::kSubtitle, Create<HeadingControl>},
    {ControlKind::kNumeric, Create<NumericControl>},
    {ControlKind::kOrderedList, Create<OrderedListControl>},
    {ControlKind::kPassword, Create<PasswordControl>},
    {ControlKind::kAction, Create<ActionControl>},
    {ControlKind::kResetButton, Create<ResetButtonControl>},
};

struct FixedItem {
  StringId prompt;
  StringId help;
};

constexpr FixedItem kRootPageItems[] = {
    {str::kLoadFailSafeDefaults, str::kLoadFailSafeDefaultsHelp},
    {str::kLoadOptimizedDefaults, str::kLoadOptimizedDefaultsHelp},
    {str::kSaveAndExit, str::kSaveAndExitHelp},
    {str::kExitWithoutSaving, str::kExitWithoutSavingHelp},
    {str::kSaveAndReset, str::kSaveAndResetHelp},
    {str::kResetWithoutSaving, str::kResetWithoutSavingHelp},
};

}  // namespace

std::unique_ptr<PageControl> CreatePageControl(SetupApplication& application, ShownControl shown) {
  const ControlKindEntry* entry =
      std::ranges::find(kControlKinds, shown.control->kind, &ControlKindEntry::kind);
  if (entry == std::end(kControlKinds) || !shown.control->flags.active) return nullptr;
  return entry->create(application, std::move(shown));
}

std::vector<ShownControl> RootPageItems() {
  std::vector<ShownControl> items;
  for (const auto [prompt, help] : kRootPageItems) {
    const ControlDescription item{
        .kind = ControlKind::kMemo, .flags = {.active = 1}, .prompt = prompt, .help = help};
    items.push_back({std::make_shared<SetupControlRecord>(item, kEnginePackage)});
  }
  return items;
}

}  // namespace foyer
