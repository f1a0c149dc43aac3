// The easy mode's list of boot options, which the user puts in order by dragging.
#include <algorithm>

#include "engine/data/variable_cache.h"
#include "frontend/bridge/page_binding.h"
#include "frontend/bridge/page_switching.h"
#include "frontend/bridge/per_entry.h"
#include "frontend/dialogs/boot_menu.h"
#include "frontend/features/boot_entries.h"
#include "frontend/features/pending_boot_order.h"
#include "frontend/pages/easy_mode.h"
#include "frontend/pages/easy_panels.h"
#include "images/easy_mode.h"
#include "strings/easy_mode.h"
#include "toolkit/text/text_layout.h"

namespace foyer {
namespace {

using namespace easy_grid;

constexpr int kWidth = kRightWidth - 2 * kPadding;
constexpr int kRowHeight = 36;
constexpr int kListY = 66;

struct BootPriority {
  NodeRef column;
  NodeRef switch_all;
  bool enlarged = false;
};

BootPriority& State() { return PerEntry<BootPriority>(); }

IdList CurrentOrder() {
  if (PendingBootOrder()) return *PendingBootOrder();
  return ReadArray<uint16_t>(LiveCache ? LiveCache->Value(VariableIndex::kBootOrder) : ByteSpan());
}

PageDef BootRow(const BootOptionRecord& option) {
  constexpr int kGripSize = 16;
  constexpr int kGripX = kWidth - theme::kTightGap - kGripSize;
  constexpr int kNameX = theme::kIconSize + 2 * theme::kGap;
  return Button(u"", [] {})
      .Sized(kWidth, kRowHeight)
      .OnBuilt([number = option.number](CWidget& row) { row.view().SetId(number); })
      .Children({
          Picture(IconOf(ClassOf(option)), theme::kIconSize, theme::kIconSize)
              .At(theme::kGap, (kRowHeight - theme::kIconSize) / 2)
              .PassesPointer(),
          Label(GetBootOptionDisplayName(option),
                theme::Line(theme::kSmallSize).With(Property::kTextFit, TextFit::kEllipsis))
              .At(kNameX, theme::kTightGap / 2)
              .Sized(kGripX - kNameX, kRowHeight - theme::kTightGap)
              .PassesPointer(),
          Picture(img::kDragGrip, kGripSize, kGripSize)
              .At(kGripX, (kRowHeight - kGripSize) / 2)
              .PassesPointer(),
      });
}

// A disabled place holds a number that no option has.
PageDef BootList() {
  const PageDef list =
      PageDef(WidgetTypeId::kHorizontalScroller,
              {{Property::kAxis, ScrollAxis::kVertical}, {Property::kListSpacing, theme::kTightGap}});
  for (const uint16_t number : CurrentOrder()) {
    const BootOptionRecord* option = FindBootOption(number);
    if (option && !option->hidden()) list.Add(BootRow(*option));
  }
  return list.OnChange(
      [](const Value& rows) { PendingBootOrder() = MergeBootOrder(CurrentOrder(), *rows.ids()); });
}

void OnSwitchAll() {
  State().enlarged = !State().enlarged;
  VyBuildBootPriority();
  RefreshPage(State().column->root());
  FocusPageNode(*State().switch_all);
}

PageDef BootPanel() {
  constexpr int kSwitchWidth = 112;
  constexpr int kSwitchX = kRightWidth - kPadding - kSwitchWidth;
  const Rect place{0, State().enlarged ? 0 : kBootPanelTop - kTop, kRightWidth, kBottom - kTop};
  const int menu_y = place.height() - kPadding - theme::kButtonHeight;
  return EasyPanel(place, str::kBootPriority, kSwitchX - kPadding)
      .Children({
          Label(str::kBootPriorityHelp, theme::Label(theme::kSmallSize, theme::kMutedText))
              .At(kPadding, kContentY + theme::kTightGap / 2)
              .Width(kWidth),
          Button(str::kSwitchAll, OnSwitchAll)
              .At(kSwitchX, kTitleY)
              .Sized(kSwitchWidth, theme::kControlHeight)
              .With(Property::kFontSize, theme::kCaptionSize)
              .Keep(State().switch_all),
          BootList().At(kPadding, kListY).Sized(kWidth, menu_y - theme::kGap - kListY),
          Button(str::kBootMenuButton, ShowBootMenu).At(kPadding, menu_y).Width(kWidth),
      });
}

}  // namespace

PageDef EasyBootPanel() {
  return Group().At(kRight, kTop).Sized(kRightWidth, kBottom - kTop).PassesPointer().Keep(State().column);
}

bool IsBootPanelEnlarged() { return State().enlarged; }

void VyBuildBootPriority() {
  State().column->RemoveChildren();
  State().column->AppendChild(BootPanel());
}

void VyWriteBackBootOrder() {
  const std::optional<IdList> order = std::exchange(PendingBootOrder(), std::nullopt);
  if (!order || !LiveCache) return;
  const ByteSpan bytes = ElementBytes(*order);
  VarCacheEntry& cached = (*LiveCache)[VariableIndex::kBootOrder];
  if (cached.size() == bytes.size()) std::ranges::copy(bytes, cached.begin());
}

}  // namespace foyer
