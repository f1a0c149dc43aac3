#include "toolkit/widgets/clock.h"

#include "engine/core/calendar.h"
#include "engine/forms/hii_strings.h"
#include "platform/support/services.h"
#include "strings/text_setup.h"
#include "toolkit/graphics/screen_scale.h"

namespace foyer {
namespace {

constexpr StringId kWeekdays[] = {str::kSunday,   str::kMonday, str::kTuesday, str::kWednesday,
                                  str::kThursday, str::kFriday, str::kSaturday};

// The date stands over the weekday, the time to the right of both, and the icon at the top right.
constexpr int kSmallFont = 12;
constexpr int kSmallestFont = 9;
constexpr int kTimeFont = 32;
constexpr Size kSmallLine{70, 15};
constexpr Size kTimeLine{82, 36};
constexpr int kDateDrop = 4;
constexpr int kTimeRise = 2;
constexpr int kIconSize = 18;

// The clock is read ten times a second, and mostly nothing needs painting.
void ShowIfChanged(CTextLabel& label, std::u16string_view text) {
  if (text != label.text()) label.SetText(text);
}

}  // namespace

CClock::CClock(CView& parent)
    : CControl(parent),
      date_(CreateLine(kSmallFont, kSmallLine)),
      time_(CreateLine(kTimeFont, kTimeLine)),
      weekday_(CreateLine(kSmallFont, kSmallLine)),
      icon_button_(Create<CTextButton>(content_view())) {
  view().SetFocusable(true);
  time_.view().SetX(ScaleX(kSmallLine.width));
  icon_button_.view().SetX(ScaleX(kSmallLine.width + kTimeLine.width));
  icon_button_.view().SetSize({ScaleX(kIconSize), ScaleY(kIconSize)});
  OwnInner(icon_button_, [this](const OwnerEvent& event) {
    if (event.code == OwnerEventCode::kActivate) Activate();
  });
  timer_.Start(view(), 1, [this] { Tick(); });
}

CTextLabel& CClock::CreateLine(int font_size, Size size) {
  CTextLabel& line = Create<CTextLabel>(content_view());
  line.font_size = ScaleY(font_size);
  line.format.multi_line = line.format.word_wrap = false;
  line.view().SetForegroundColour(kWhite);
  line.view().SetSize({ScaleX(size.width), ScaleY(size.height)});
  return line;
}

void CClock::SetProperties(const PropertyList& properties) {
  CControl::SetProperties(properties);
  for (Look look : {Look::kDisabled, Look::kFocused, Look::kNormal})
    ShowImage(icon_button_.view(), style().icon[look]);

  const int height = view().GetHeight();
  const auto centre_at = [&](CTextLabel& line, int y) {
    line.font_key = style().font;
    line.view().SetY(y - line.view().GetHeight() / 2);
  };
  centre_at(date_, height / 4 + ScaleY(kDateDrop));
  centre_at(time_, height / 2 - ScaleY(kTimeRise));
  centre_at(weekday_, height / 4 + height / 2);
  weekday_shown_ = -1;  // Measured again in the new font.
  Tick();
}

void CClock::Tick() {
  uefi::Time now{};
  if (Runtime().GetTime(&now, nullptr) != uefi::Status::kSuccess) return;
  ShowIfChanged(date_, *ValueToText(now, ValueType::kDate));
  ShowIfChanged(time_, *ValueToText(now, ValueType::kShortTime));
  ShowWeekday(DayOfWeek(now));
}

// Looked up only when the day or the language changes: the clock ticks ten times a second. A long name is
// set smaller, down to a limit, so that it stays clear of the time.
void CClock::ShowWeekday(int day) {
  if (day == weekday_shown_ && PlatformLangCache == weekday_language_) return;
  weekday_shown_ = day;
  weekday_language_ = PlatformLangCache;
  const std::u16string name = EngineText(kWeekdays[day]);
  weekday_.font_size = ScaleY(kSmallFont);
  while (weekday_.font_size > ScaleY(kSmallestFont) &&
         MeasureTextWidth(name, weekday_.font()) > weekday_.view().GetWidth())
    --weekday_.font_size;
  weekday_.SetText(name);
}

void CClock::SetState(WidgetState state) {
  CControl::SetState(state);
  icon_button_.SetState(state);
}

void CClock::UpdateStateColours() {
  ShowFrameColours(CurrentLook());
  const Look look = CurrentLook() == Look::kHoveredFocused ? Look::kHovered : CurrentLook();
  for (CTextLabel* line : {&date_, &time_, &weekday_})
    TakeForeground(line->view(), style().text_colour[look]);
}

void CClock::OnClick(const PointerEvent&) {
  if (enabled()) Activate();
}

void CClock::OnHoverEnter(const PointerEvent& event) {
  if (!enabled() || hovered()) return;
  CControl::OnHoverEnter(event);
  PassHoverEnterUp(event);
}

void CClock::OnHoverLeave(const PointerEvent& event) {
  if (!enabled()) return;
  CControl::OnHoverLeave(event);
  PassHoverLeaveUp(event);
}

}  // namespace foyer
