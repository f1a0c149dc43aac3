/*
 * Drives the toolkit's controls on a simulated screen and compares what comes out: the events
 * their owners receive, the text and pixels shown, and the geometry of their views. A test places
 * a widget with AddFocused or screen.Add, feeds it keys, clicks or simulated time, then reads the
 * outcome. The Take calls also empty what they return, so an expectation covers just the input
 * since the one before it, and their order matters.
 */
#include <functional>

#include "images/widgets.h"
#include "platform/support/services.h"
#include "tests/sim/scheduler.h"
#include "tests/toolkit/widgets/widget_test.h"
#include "toolkit/widgets/animated_image_button.h"
#include "toolkit/widgets/clickable_label.h"
#include "toolkit/widgets/clock.h"
#include "toolkit/widgets/combo_box.h"
#include "toolkit/widgets/date_picker.h"
#include "toolkit/widgets/edit_box.h"
#include "toolkit/widgets/frame_animation.h"
#include "toolkit/widgets/icon_button.h"
#include "toolkit/widgets/image_check_button.h"
#include "toolkit/widgets/osk_surface_widget.h"
#include "toolkit/widgets/progress_bar.h"
#include "toolkit/widgets/scale_gauge.h"
#include "toolkit/widgets/time_picker.h"
#include "toolkit/widgets/two_option_switch.h"

namespace foyer {
namespace {

using enum OwnerEventCode;
using enum Property;
using Controls = WidgetTest;

// An owner may answer an activation by rebinding the widget or by destroying it from inside the
// callback. Each action is therefore run once for either answer, and a widget must not touch
// itself after telling its owner.
TEST_F(Controls, EachActivatesOnceAndSurvivesItsOwnersAnswer) {
  using enum ValueType;
  const auto enter = [&](CWidget&) { screen.Press(Key::kEnter); };
  const auto twice = [&](CWidget&) { Press({Key::kEnter, Key::kEnter}); };
  const auto click = [&](CWidget&) { screen.Click(Point{110, 110}); };
  const auto plus = [&](CWidget&) { screen.Type(u"+"); };
  // Serves both the list box, whose rows are on screen from the start, and the combo box, which
  // needs a click to open first.
  const auto row = [&](CWidget& widget) {
    if (!screen.Shows(u"Option 2.")) screen.Click(widget.view());
    screen.Click(u"Option 2.");
  };
  const auto erase = [&](CWidget&) { screen.Press(Key::kDelete); };
  const auto set = [&](CWidget& widget) { enter(widget), screen.Click(u"Set"); };

  const auto check = [&]<class Widget>(std::type_identity<Widget>, const PropertyList& style, ValueType type,
                                       Value value, BoundData data,
                                       std::vector<std::function<void(CWidget&)>> actions) {
    for (const auto& act : actions) {
      for (bool destroy : {false, true}) {
        SCOPED_TRACE(__PRETTY_FUNCTION__);
        const WeakRef<CWidget> widget = &AddFocused<Widget>(style, type, value, data);
        int activations = 0;
        widget->SetOwnerCallback([&](auto*, const OwnerEvent& event) {
          if (event.code != kActivate) return;
          ++activations;
          // Returning here is required: after Remove the weak reference is null, so the BindValue
          // below would have no widget to bind.
          if (destroy) return widget->view().Remove();
          // Rebinding to one option takes rows away from a list that is still handling the choice
          // of one of them.
          BindValue(*widget, type, value, NumberedOptions(1));
        });
        act(*widget);
        EXPECT_EQ(activations, 1) << &act - actions.data();
        EXPECT_EQ(!widget, destroy);
        // The next round adds its widget anew and clicks at fixed points, so a survivor must not
        // stay in the way.
        if (widget) widget->view().Remove();
      }
    }
  };
  using std::type_identity;
  const uefi::Time time{.year = 2025, .month = 3, .day = 7};
  check(type_identity<CTextButton>(), theme::Button(), kText, u"Ok", {}, {enter, click});
  check(type_identity<CClickableLabel>(), theme::ClickableLabel(), kText, u"More", {}, {enter, click});
  check(type_identity<CIconButton>(), theme::IconButton(img::kClockIcon), kText, u"Item", {}, {erase});
  check(type_identity<CImageCheckButton>(), theme::CheckButton(), {}, {}, {}, {enter, click});
  check(type_identity<CAnimatedImageButton>(), theme::FanPoint(), {}, {}, {}, {click});
  check(type_identity<CTwoOptionSwitch>(), theme::Switch(), kBoolean, false, {}, {enter, click});
  check(type_identity<CClock>(), theme::Clock(), {}, {}, {}, {enter, click});
  check(type_identity<CEditBox>(), theme::EditBox().With(kCommitOnChange, true), kUint8, 5,
        NumericRange{0, 9, 1}, {enter, plus});
  check(type_identity<CListBox>(), theme::ListBox().Sized(200, 200), kOption, 0, NumberedOptions(3),
        {enter, plus, row});
  check(type_identity<CComboBox>(), theme::ComboBox(), kOption, 0, NumberedOptions(3), {twice, plus, row});
  check(type_identity<CTimePicker>(), theme::Picker(), kTime, time, {}, {twice, set});
}

TEST_F(Controls, AButtonReportsHoverAndFocusUnlessItIsDisabled) {
  auto& button = AddFocused<CTextButton>(theme::Button().With(kHoverEvents, true), ValueType::kText, u"Ok");
  screen.MoveTo({110, 110});
  screen.Click(u"Ok");
  SetKeyFocus(button.view());
  EXPECT_EQ(screen.TakeEventCodes(),
            (std::vector{kHoverEntered, kHoverLeft, kActivate, kHoverLeft, kFocusLost, kFocusGained}));

  button.SetState(WidgetState::kDisabled);
  screen.Click(u"Ok");
  EXPECT_TRUE(screen.events.empty());
}

TEST_F(Controls, AButtonThatActivatesOnFocusDoesSoOncePerClick) {
  // The tab is moved clear of the button added next, which takes the focus from it. The click then
  // both focuses and presses the tab; either could activate it, yet one kActivate is allowed,
  // after the button's kFocusLost.
  AddFocused<CTextButton>(theme::Tab().Sized(120, 29).With(kActivateOnFocus, true)).view().SetY(200);
  AddFocused<CTextButton>(theme::Button());
  screen.Click(Point{110, 210});
  EXPECT_EQ(screen.TakeEventCodes(), (std::vector{kFocusLost, kActivate}));
}

// Of three clicks, at one end, on the view and at the other end, just one asks for a change, and
// it reports 0 for off. The switch itself stays on, since its owner has not answered with
// SetValue.
TEST_F(Controls, ASwitchAsksOnlyForItsOtherHalf) {
  auto& toggle = AddFocused<CTwoOptionSwitch>(theme::Switch(), ValueType::kBoolean, true);
  screen.Click(Point{110, 110});
  screen.Click(toggle.view());
  screen.Click(Point{210, 110});
  EXPECT_EQ(TakeNumbers(), Numbers{0});
  EXPECT_TRUE(toggle.is_on());
}

TEST_F(Controls, ASwitchShowsTheValueThatItsOwnerSetsAtOnce) {
  auto& toggle = AddFocused<CTwoOptionSwitch>(theme::Switch(), ValueType::kBoolean, true);
  const auto pixels = [&] {
    screen.Settle();
    const Rect area = toggle.view().GetBounds();
    std::vector<Colour> shown;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) shown.push_back(screen.ColourAt({x, y}));
    }
    return shown;
  };
  const std::vector<Colour> on = pixels();
  // Enter merely asks for the other value. The picture changes with SetValue, and applying the
  // state colours again must not bring the old one back.
  screen.Press(Key::kEnter);
  EXPECT_EQ(TakeNumbers(), Numbers{0});
  toggle.SetValue(false);
  const std::vector<Colour> off = pixels();
  EXPECT_NE(off, on);
  toggle.UpdateStateColours();  // As a move of the focus or the pointer does.
  EXPECT_EQ(pixels(), off);
}

TEST_F(Controls, AGaugeWritesItsValueBelowAndRightOfItsHub) {
  auto& gauge = AddFocused<CScaleGauge>(theme::Gauge(), ValueType::kUint16, 5);
  // One digit and three digits share an origin, so the text is anchored at its left edge whatever
  // its width.
  for (const uint64_t value : {5, 640}) {
    gauge.SetValue(value);
    screen.Settle();
    const std::optional<sim::ShownText> text = sim::FindShownText(WideFormat(u"%d", value));
    ASSERT_TRUE(text) << value;
    EXPECT_EQ(text->view->GetBounds().origin(), (Point{100 + 114, 100 + 114})) << value;
  }
}

TEST_F(Controls, AnIconButtonTellsItsBodyFromItsIndicator) {
  auto& button =
      AddFocused<CIconButton>(theme::IconButton(img::kClockIcon), ValueType::kText, u"A favourite");
  Press({Key::kEnter, Key::kF4, Key::kDelete});
  screen.Click(Point{110, 110});
  screen.Click(Point{button.view().GetBounds().right - 8, 110});
  screen.Click(Point{110, 110}, PointerAction::kThird);
  using enum CIconButton::Part;
  EXPECT_EQ(TakeNumbers(), (Numbers{kBody, kIndicator, kIndicator, kBody}));
}

// A line is 19 high, with 7 of padding in all. One line needs 3 + 19 + 4 = 26, so the minimum of
// 30 wins; three lines need 64. Empty text takes no height, and the minimum does not apply to it.
TEST_F(Controls, ALabelTakesTheHeightOfItsText) {
  auto& label = AddFocused<CLabel>(theme::Prompt().With({{kWidth, 100}, {kMinimumHeight, 30}}),
                                   ValueType::kText, u"Short");
  EXPECT_EQ(label.view().GetHeight(), 30);
  screen.Click(u"Short");
  EXPECT_EQ(screen.TakeEventCodes(), std::vector{kLabelClick});
  label.SetValue(u"Three lines of wrapped words here");
  EXPECT_EQ(label.view().GetHeight(), 3 + 3 * 19 + 4);
  label.SetValue(u"");
  EXPECT_EQ(label.view().GetHeight(), 0);
  EXPECT_EQ(label.text_label().text(), u"");
}

TEST_F(Controls, ADatePickerWrapsItsFieldsAndCommitsARealDate) {
  const auto date = [](int year, int month, int day) {
    return uefi::Time{.year = uint16_t(year), .month = uint8_t(month), .day = uint8_t(day), .hour = 9};
  };
  // Day 28 goes up to 29 in 2000, a leap year, and day 1 goes down to 28 in 2100, which is none.
  // In the third case Left leads from the month round to the year, where 2100 wraps to 1990, and
  // two more Lefts lead back to the month, where 12 wraps to 1. March 31 with the month raised
  // becomes April 30, and a further step up of the day gives 1.
  const struct {
    uefi::Time from;
    std::vector<Key> keys;
    uefi::Time to;
  } cases[] = {
      // The fields are the month, the day and the year, as the closed line shows them.
      {date(2000, 2, 28), {Key::kRight, Key::kUp}, date(2000, 2, 29)},
      {date(2100, 2, 1), {Key::kRight, Key::kDown}, date(2100, 2, 28)},
      {date(2100, 12, 5), {Key::kLeft, Key::kUp, Key::kLeft, Key::kLeft, Key::kUp}, date(1990, 1, 5)},
      {date(2025, 3, 31), {Key::kUp}, date(2025, 4, 30)},
      {date(2025, 3, 31), {Key::kUp, Key::kRight, Key::kUp}, date(2025, 4, 1)},
  };
  auto& picker = AddFocused<CDatePicker>(theme::Picker(), ValueType::kDate, cases[0].from);
  const int closed_height = picker.view().GetHeight();
  for (const auto& [from, keys, to] : cases) {
    // One picker serves all cases, so each puts in its own date; opening starts on the month,
    // whatever field was used last.
    picker.SetValue(from);
    screen.Press(Key::kEnter);
    for (const Key& key : keys) screen.Press(key);
    screen.Press(Key::kEnter);
    EXPECT_EQ(TakeActivations(), std::vector<Value>{to});
  }

  // Cancel sends a kActivate between the page notices of opening and closing, while a click
  // elsewhere sends the notices alone. An owner can't take kActivate as proof of a new date.
  screen.Press(Key::kEnter);
  screen.Click(u"Cancel");
  EXPECT_EQ(screen.TakeEventCodes(), (std::vector{kPageNotice, kActivate, kPageNotice}));
  screen.Press(Key::kEnter);
  screen.Click(Point{600, 600});
  EXPECT_EQ(screen.TakeEventCodes(), (std::vector{kPageNotice, kPageNotice}));
  EXPECT_EQ(picker.view().GetHeight(), closed_height);
}

// The arrows do not join the focus chain, so a click on one leaves the keys with the field that had them.
TEST_F(Controls, APickersArrowsLeaveTheKeysWithItsFields) {
  auto& picker = AddFocused<CDatePicker>(theme::Picker(), ValueType::kDate,
                                         uefi::Time{.year = 2025, .month = 3, .day = 7});
  screen.Press(Key::kEnter);
  std::vector<CView*> content,
      parts;  // The value line and the panel; up, field and down by three, Set, Cancel.
  for (CView& view : picker.content_view().children()) content.push_back(&view);
  ASSERT_EQ(content.size(), 2u);
  // Parts 0 to 2 are the up arrows, 3 to 5 the fields and 6 to 8 the down arrows, each for month,
  // day and year; 9 is Set and 10 Cancel.
  for (CView& view : content[1]->children()) parts.push_back(&view);
  ASSERT_EQ(parts.size(), 11u);

  screen.Click(*parts[2]);  // The year goes up.
  screen.Press(Key::kUp);   // And still the month.
  screen.Press(Key::kRight);
  screen.Press(Key::kDown);  // Now the day.
  screen.Press(Key::kEnter);
  const uefi::Time committed{.year = 2026, .month = 4, .day = 6};
  EXPECT_EQ(TakeActivations(), std::vector<Value>{committed});
  EXPECT_FALSE(picker.is_open());
}

// Tab goes round the fields, Set and Cancel; a bar, not only a colour, marks the focused field.
TEST_F(Controls, APickersTabReachesSetAndCancelAndItsFieldsAreMarked) {
  const uefi::Time date{.year = 2025, .month = 3, .day = 7};
  auto& picker = AddFocused<CDatePicker>(theme::Picker(), ValueType::kDate, date);
  screen.Press(Key::kEnter);
  std::vector<CView*> parts;  // Up, field and down by three, Set, Cancel.
  for (CView& view : picker.content_view().GetLastChild()->children()) parts.push_back(&view);
  ASSERT_EQ(parts.size(), 11u);
  const std::span fields = std::span(parts).subspan(3, 3);
  const auto marked = [&] {
    std::vector<bool> shown;
    for (const CView* field : fields) shown.push_back(field->GetFirstChild()->GetVisible());
    return shown;
  };
  const auto focused = [] { return GetFocusManager().Find(FocusKind::kCurrent); };
  const auto text_of = [](const CView* field) {
    return static_cast<CTextLabel*>(field->GetDelegate())->text();
  };
  EXPECT_EQ(text_of(fields[0]), u"03");
  EXPECT_EQ(text_of(fields[1]), u"07");
  EXPECT_EQ(marked(), (std::vector{true, false, false}));
  screen.Press(Key::kRight);
  EXPECT_EQ(marked(), (std::vector{false, true, false}));

  // In UEFI the shift bits count only together with the valid bit.
  constexpr uint32_t kShift = uefi::kShiftStateValid | uefi::kLeftShift;
  // The walk starts on the day, part 4. Tab goes to 5, then leaps over the down arrows to 9.
  // Between the two buttons Right goes on and Up goes back. Shift+Tab returns from 9 to 5, and Tab
  // from 10 wraps to 3.
  const struct {
    Key key;
    uint32_t modifiers;
    size_t focus;  // In parts.
  } steps[] = {{Key::kTab, 0, 5},      {Key::kTab, 0, 9}, {Key::kRight, 0, 10}, {Key::kUp, 0, 9},
               {Key::kTab, kShift, 5}, {Key::kTab, 0, 9}, {Key::kTab, 0, 10},   {Key::kTab, 0, 3}};
  for (size_t i = 0; const auto& [key, modifiers, focus] : steps) {
    screen.Press(key, modifiers);
    EXPECT_EQ(focused(), parts[focus]) << "after step " << i++;
  }
  EXPECT_EQ(marked(), (std::vector{true, false, false}));
  // From the month, two steps back pass Cancel and end on Set.
  screen.Press(Key::kTab, kShift);
  screen.Press(Key::kTab, kShift);
  screen.Press(Key::kEnter);  // Enter on Set commits.
  EXPECT_EQ(TakeActivations(), std::vector<Value>{date});
  EXPECT_FALSE(picker.is_open());

  Press({Key::kEnter, Key::kUp});  // Enter on Cancel changes nothing.
  // One step back from the month is Cancel. Up had already raised the month in the panel, so the
  // unchanged value shows that edits stay there until a commit.
  screen.Press(Key::kTab, kShift);
  screen.Press(Key::kEnter);
  EXPECT_FALSE(picker.is_open());
  EXPECT_EQ(screen.TakeEventCodes(), (std::vector{kPageNotice, kActivate, kPageNotice}));
  EXPECT_EQ(picker.value(), Value(date));
}

TEST_F(Controls, TheClockFollowsMidnightAndPaintsOnlyThen) {
  const uefi::Time time{.year = 2025, .month = 3, .day = 7, .hour = 23, .minute = 59, .second = 58};
  EXPECT_EQ(Runtime().SetTime(&time), Status::kSuccess);
  AddFocused<CClock>(theme::Clock());
  EXPECT_TRUE(screen.Shows(u"03/07/2025") && screen.Shows(u"Friday") && screen.Shows(u"23:59"));
  // The clock shows nothing finer than minutes, so half a second on, still 23:59, not one transfer
  // to the display is allowed. Two seconds later date, weekday and time have all changed.
  const size_t blts = screen.display.blt_count();
  screen.Wait(500ms);
  EXPECT_EQ(screen.display.blt_count(), blts);
  screen.Wait(2s);
  EXPECT_TRUE(screen.Shows(u"03/08/2025") && screen.Shows(u"Saturday") && screen.Shows(u"00:00"));
}

TEST_F(Controls, AProgressBarFollowsItsValue) {
  auto& progress = screen.Add<CProgressBar>(theme::ProgressBar().Sized(202, 10));
  // Shares are taken of 200, two less than the full width: 50 percent gives 100, three quarters
  // 150, a quarter 50. Sixty million times 200 would overflow a 32-bit product. A value far above
  // 100 is held to the full 202.
  const std::pair<Value, int> cases[] = {
      {50, 100}, {Progress{3, 4}, 150}, {Progress{60'000'000, 240'000'000}, 50}, {UINT32_MAX, 202}};
  for (const auto& [value, width] : cases) {
    progress.SetValue(value);
    EXPECT_EQ(progress.bar().GetWidth(), width);
  }
}

TEST_F(Controls, AFanShowsOnlyTheFramesOfItsCycle) {
  auto& fan = screen.Add<CFrameAnimation>(theme::FanAnimation());
  std::vector<int> shown;
  // Steps count from 1 and the images run backwards. Ten frames start at 1854, so step 8 shows
  // 1854 - 7 = 1847. Changing to six frames, 1844 to 1839, keeps the step count: step 9 shows 1844
  // - (8 mod 6) = 1842, and step 13 is back at 1844.
  fan.frame_callback = [&](uint64_t step) {
    shown.push_back(fan.shown_image_id());
    if (step == 8) fan.SetMode(CFrameAnimation::Mode::kSixFrames);
    // Stopping from inside the callback must hold at once: the rest of the wait may add no
    // fourteenth entry.
    if (step == 13) fan.Run(false);
  };
  fan.SetMode(CFrameAnimation::Mode::kTenFrames);
  fan.Run(true);
  screen.Wait(600ms);
  EXPECT_EQ(shown,
            (std::vector{1854, 1853, 1852, 1851, 1850, 1849, 1848, 1847, 1842, 1841, 1840, 1839, 1844}));
}

TEST_F(Controls, AnImageSlidesInAndARestartFinishesTheLastTransition) {
  auto& button = screen.Add<CAnimatedImageButton>(theme::Picture(img::kSwitchOn, 120, 28));
  button.SetImage(img::kSwitchOff);
  button.SetPreviousImage(img::kSwitchOn);
  button.Animate();
  sim::RunFor(200ms);  // Half of the transition.
  // Half way, 60 of the 120 pixels are left and the alpha is near half of 255.
  EXPECT_NEAR(button.base().GetX(), 60, 3);
  EXPECT_NEAR(button.overlay().GetAlpha(), 128, 6);
  // This starts with the base still displaced by the slide. At the end the base must fill the view
  // and the overlay must be gone, with nothing left of the interrupted transition.
  button.Animate(CAnimatedImageButton::Transition::kGrow);
  screen.Wait(450ms);
  EXPECT_EQ(button.base().GetBounds(), button.view().GetBounds());
  EXPECT_FALSE(button.overlay().GetImageShown());
}

TEST_F(Controls, TheKeyboardSurfaceIsDraggedByItsFrameAndStaysOnTheScreen) {
  // Static, since member functions of a local struct can't use the automatic variables of the
  // function around it.
  static Point place{300, 500};
  struct Driver {
    using Self = OnScreenKeyboardProtocol;
    static Status EFIAPI GetSize(Self*, uint32_t* width, uint32_t* height) {
      return *width = 420, *height = 150, Status::kSuccess;
    }
    static Status EFIAPI SetPosition(Self*, uint32_t, uint32_t y, uint32_t x) {
      return place = {int(x), int(y)}, Status::kSuccess;
    }
    static Status EFIAPI GetPosition(Self*, uint32_t, uint32_t* y, uint32_t* x) {
      return *x = place.x, *y = place.y, Status::kSuccess;
    }
    static Status EFIAPI Render(Self*, void** pixels) {
      std::fill_n(static_cast<Colour*>(*pixels), 420 * 150, 0xFF102030);
      return Status::kSuccess;
    }
  };
  OnScreenKeyboardProtocol keyboard{.GetSize = Driver::GetSize,
                                    .SetPosition = Driver::SetPosition,
                                    .GetPosition = Driver::GetPosition,
                                    .Render = Driver::Render};
  auto& surface = Create<COskSurfaceWidget>(screen.root(), keyboard);
  surface.Redraw();
  // The drag begins at y 550, among the keys, so nothing moves. The frame adds 2 pixels left,
  // right and below the 420 by 150 keys and 30 above, which gives the origin 298, 470 and the size
  // 424 by 182.
  screen.Drag({400, 550}, {100, 100});
  EXPECT_EQ(surface.view().GetBounds(), Rect::At({298, 470}, {424, 182}));
  EXPECT_EQ(screen.ColourAt({300, 500}), 0xFF102030);
  // Now the grip is at y 480, in the frame. Going 600 right and 100 up would put the keys at 900,
  // 400; x is held to 602, because 602 + 420 + 2 is the screen's width of 1024.
  screen.Drag({400, 480}, {1000, 380});
  EXPECT_EQ(place, (Point{1024 - 422, 400}));
}

}  // namespace
}  // namespace foyer
