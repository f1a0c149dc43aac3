#include "frontend/pages/boot_pages.h"

#include "frontend/bridge/page_switching.h"
#include "frontend/dialogs/confirm_actions.h"
#include "frontend/features/boot_entries.h"
#include "frontend/features/pending_boot_order.h"
#include "frontend/pages/page_frame.h"
#include "images/setup.h"
#include "strings/popups.h"
#include "toolkit/containers/page_container.h"
#include "toolkit/text/text_layout.h"

namespace foyer {
namespace {

constexpr Rect kBackButton = Rect::At({40, 80}, {48, 48});
constexpr Rect kTitle = Rect::At({100, 80}, {820, 48});
constexpr Rect kSideEntry = Rect::At({100, 150}, {220, 50});
constexpr Rect kList = Rect::At({340, 150}, {580, 548});
constexpr Size kRowSize{530, 50};

PageDef Placed(const PageDef& item, const Rect& area) {
  return item.At(area.left, area.top).Sized(area.width(), area.height());
}

// `confirm` asks whether to leave, and is told what its Cancel does.
PageDef BootPage(StringId title, const PageDef& list, void (*confirm)(Action cancel)) {
  constexpr int kGlyphInset = (kBackButton.width() - theme::kIconSize) / 2;
  const Action leave = [confirm] { confirm([page = LastShownNode()] { ShowPageNode(page); }); };
  return BlankPage()
      .Children({Placed(list, kList).With(Property::kListSpacing, theme::kGap),
                 Placed(Button(u"", leave), kBackButton)
                     .Add(Picture(img::kBackGlyph, theme::kIconSize, theme::kIconSize)
                              .At(kGlyphInset, kGlyphInset)
                              .PassesPointer()),
                 Placed(Label(title, theme::Line(theme::kDisplaySize)), kTitle)})
      .OnEscape(leave);
}

PageDef DeviceRow(std::u16string name, BootDeviceClass device, Action action) {
  return Button(std::move(name), std::move(action), theme::DeviceButton(IconOf(device)))
      .Sized(kRowSize.width, kRowSize.height)
      .With(Property::kTextFit, TextFit::kEllipsis);
}

}  // namespace

void ShowBbsMenuPage() {
  const PageDef list = Column();
  for (const BootEntry& entry : ListBootEntries(BootEntryFilter::kAll))
    list.Add(DeviceRow(entry.name, BootDeviceClass::kDisk,
                       [position = entry.position] { BootEntryFromSetup(position); }));
  ShowPageNode(BootPage(str::kBbsMenu, list, ConfirmReturnToStartPage));
}

void ShowBootOrderPage() {
  PendingBootOrder().reset();
  const std::vector<uint16_t> order = ReadOptionOrder(kBootOrderVariable);
  const PageDef list =
      PageDef(WidgetTypeId::kHorizontalScroller, {{Property::kAxis, ScrollAxis::kVertical}})
          .OnChange([order](const Value& rows) { PendingBootOrder() = MergeBootOrder(order, *rows.ids()); });
  for (const uint16_t number : order) {
    const BootOptionRecord* option = FindBootOption(number);
    if (!option) continue;
    list.Add(DeviceRow(GetBootOptionDisplayName(*option), ClassOf(*option), [] {
             }).OnBuilt([number](CWidget& row) { row.view().SetId(number); }));
  }
  ShowPageNode(
      BootPage(str::kBootPopupTitle, list, ConfirmWriteBootOrder)
          .Add(Placed(Label(str::kBootOrderEntry, theme::Line(theme::kHeadingSize, theme::kMutedText)),
                      kSideEntry)));
}

}  // namespace foyer
