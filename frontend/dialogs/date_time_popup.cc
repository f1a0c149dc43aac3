#include "frontend/dialogs/date_time_popup.h"

#include "frontend/bridge/page_binding.h"
#include "frontend/bridge/per_entry.h"
#include "frontend/dialogs/date_time_fields.h"
#include "frontend/dialogs/dialog_frame.h"
#include "platform/support/services.h"
#include "strings/popups.h"
#include "toolkit/containers/page_container.h"

namespace foyer {
namespace {

constexpr int kCaptionHeight = 22;
constexpr int kSeparatorWidth = 31;
constexpr int kFieldWidth = (kDialogWidth - 2 * kSeparatorWidth) / 3;

struct DateTimePopup {
  uefi::Time time{};
  bool follows_clock = true;
  NodeRef root;
};

struct CaptionedField {
  uefi::StringId caption;
  DateTimeField field;
};

DateTimePopup& Popup() { return PerEntry<DateTimePopup>(); }

void DateTimeClockTick() {
  if (!Popup().follows_clock) return;
  IgnoreStatus(Runtime().GetTime(&Popup().time, nullptr));
  RefreshPage(*Popup().root);
}

void DateTimeSave() {
  IgnoreStatus(Runtime().SetTime(&Popup().time));
  CloseDialog();
}

PageDef FieldBox(DateTimeField field) {
  const PageDef box(WidgetTypeId::kEditBox, theme::EditBox());
  return box.Width(kFieldWidth)
      .With(Property::kCommitOnChange, true)
      .Limits([field] { return DateTimeFieldRange(Popup().time, field); })
      .Shows(ValueType::kInt16, [field] { return GetDateTimeField(Popup().time, field); })
      .On(OwnerEventCode::kEditing, [](const OwnerEvent&) { Popup().follows_clock = false; })
      .OnChange([field, &node = box.node()](const Value& value) {
        SetDateTimeField(Popup().time, field, *value.number());
        node.RaiseUpdateLevel(UpdateLevel::kValue);  // The clamp may give the old value again.
        RefreshPage(node.root());
      });
}

PageDef FieldRow(uefi::StringId separator, std::initializer_list<CaptionedField> fields) {
  const PageDef row = Group()
                          .Sized(kDialogWidth, kCaptionHeight + theme::kControlHeight)
                          .With(Property::kNavigationMode, PageNavigationMode::kPassEverything);
  for (int x = 0; const auto& [caption, field] : fields) {
    if (x > 0) {
      row.Add(Label(separator, theme::Line(theme::kBodySize, theme::kMutedText))
                  .With(Property::kTextAlignX, Alignment::kCentre)
                  .At(x - kSeparatorWidth, kCaptionHeight)
                  .Sized(kSeparatorWidth, theme::kControlHeight));
    }
    row.Children({Label(caption, theme::Line(theme::kCaptionSize, theme::kMutedText))
                      .At(x, 0)
                      .Sized(kFieldWidth, kCaptionHeight),
                  FieldBox(field).At(x, kCaptionHeight)});
    x += kFieldWidth + kSeparatorWidth;
  }
  return row;
}

}  // namespace

void OpenDateTimePopup() {
  using enum DateTimeField;
  Popup().follows_clock = true;
  IgnoreStatus(Runtime().GetTime(&Popup().time, nullptr));
  const PageDef date = FieldRow(
      str::kDateSeparator, {{str::kMonthField, kMonth}, {str::kDayField, kDay}, {str::kYearField, kYear}});
  const PageDef time =
      FieldRow(str::kTimeSeparator,
               {{str::kHourField, kHour}, {str::kMinuteField, kMinute}, {str::kSecondField, kSecond}});
  ShowPageNode(Dialog({.title = str::kDateTimeTitle,
                       .text = str::kDateTimeHelp,
                       .body = {date, time},
                       .buttons = {Button(str::kDateTimeSave, DateTimeSave, theme::PrimaryButton()),
                                   Button(str::kDateTimeCancel, CloseDialog)}})
                   .OnTick(DateTimeClockTick)
                   .Keep(Popup().root));
}

}  // namespace foyer
