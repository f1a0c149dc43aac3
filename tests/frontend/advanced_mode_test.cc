// Moving through the advanced mode, and editing each kind of control.
#include <limits>

#include "engine/forms/hii_strings.h"
#include "platform/support/text.h"
#include "tests/frontend/setup_test.h"
#include "tests/sim/memory.h"
#include "toolkit/runtime/desktop.h"
#include "toolkit/views/widget.h"

namespace foyer::sim {
namespace {

using AdvancedMode = SetupTest;

// Where the value of a row of facts starts, how far the next row lies and how high its prompt is.
struct FactLayout {
  int value_x;
  int pitch;
  int height;

  // The defaulted comparison covers the three fields at once, so one EXPECT_EQ judges a whole
  // layout.
  bool operator==(const FactLayout&) const = default;
};

// The test library finds this operator when a comparison fails and prints both layouts with it.
std::ostream& operator<<(std::ostream& out, const FactLayout& layout) {
  return out << "value at x " << layout.value_x << ", pitch " << layout.pitch << ", height " << layout.height;
}

// Measures two neighbouring rows by the texts now on the screen. Both prompts must be shown, since
// value() on an empty optional does not return. If nothing stands to the right of the first
// prompt, value_x stays at the largest int.
FactLayout LayoutOfFacts(std::u16string_view first, std::u16string_view second) {
  const Rect prompt = FindShownText(first).value().area;
  const Rect next = FindShownText(second).value().area;
  int value_x = std::numeric_limits<int>::max();
  for (const ShownText& shown : ShownTexts()) {
    // The centre decides whether a text is on the row, so a value taller than its prompt still
    // counts: a text from 96 to 124 has its centre at 110, inside a prompt from 100 to 120.
    const int middle = CentreOf(shown.area).y;
    if (shown.area.left > prompt.right && middle >= prompt.top && middle < prompt.bottom)
      value_x = std::min(value_x, shown.area.left);
  }
  // The pitch runs from top to top, so it includes the gap between the rows as well as the height
  // of the prompt.
  return {value_x, next.top - prompt.top, prompt.height()};
}

TEST_F(AdvancedMode, OpensOnTheMainPageWithHelpForTheFirstSetting) {
  machine.EnterSetup();
  for (const char16_t* text :
       {u"Advanced Mode", u"Tuning", u"System Information", u"Hardware Monitor", u"Hot Keys"})
    EXPECT_SHOWS(text);
  EXPECT_EQ(machine.FocusedText(), u"System Language");
  EXPECT_SHOWS(u"The language of setup");
  // The help has to leave with the focus, so the same sentence is looked for before and after this
  // step.
  machine.Press(Key::kDown);
  EXPECT_HIDES(u"The language of setup");
}

TEST_F(AdvancedMode, AboutThisMachineIsLaidOutLikeTheSystemInformation) {
  machine.EnterSetup();
  // Taken before the tab changes, because LayoutOfFacts sees nothing but the page on the screen at
  // that moment.
  const FactLayout main = LayoutOfFacts(u"Model", u"Firmware Version");
  machine.OpenTab(u"Tools");
  machine.Open(u"About This Machine");
  EXPECT_SHOWS(u"Platform Firmware");
  EXPECT_EQ(LayoutOfFacts(u"Vendor", u"UEFI Version"), main) << DescribeShownTexts();
}

TEST_F(AdvancedMode, ATabRemembersItsSubPageAndEscapeGoesBackToTheRow) {
  machine.EnterSetup();
  machine.OpenTab(u"Advanced");
  machine.Open(u"USB");
  EXPECT_SHOWS(u"Advanced\\USB");
  // Leaves the Advanced tab while its USB page is open. Coming back must show that page again and
  // not the list of the tab.
  machine.Click(u"Exit");
  machine.Wait(1s);
  EXPECT_SHOWS(u"Save and Restart");
  EXPECT_HIDES(u"USB Storage");
  machine.Click(u"Advanced");
  machine.Wait(1s);
  EXPECT_SHOWS(u"USB Storage");

  // The three presses differ: the first leaves the sub-page for the row that opened it, the second
  // asks to quit because there is no page left to leave, and the third closes that question with
  // the focus still on the row.
  machine.Press(Key::kEscape);
  EXPECT_EQ(machine.FocusedText(), u"USB");
  machine.Press(Key::kEscape);
  EXPECT_SHOWS(u"Quit without saving?");
  machine.Press(Key::kEscape);
  EXPECT_EQ(machine.FocusedText(), u"USB");
}

TEST_F(AdvancedMode, TurningBackDuringASlideLeavesThePageInSight) {
  machine.EnterSetup();
  // The second key must arrive while the page is still sliding, so no more than 50 ms pass between
  // the two. The 2 s afterwards let all movement end before the page is judged.
  machine.keyboard.Press(Key::kRight);
  machine.Wait(50ms);
  machine.keyboard.Press(Key::kLeft);
  machine.Wait(2s);
  EXPECT_SHOWS(u"System Information");
  EXPECT_HIDES(u"Clock Tuning");
}

TEST_F(AdvancedMode, TabReachesTheHeaderAndTheFooterAndComesBack) {
  machine.EnterSetup();
  // Moves the focus from the first row to System Date. When Tab comes back to the page further
  // down, that row shows that the page kept its place and did not start again at the top.
  machine.Press(Key::kDown);
  machine.Press(Key::kTab);
  // Tab has entered the header at its clock. Left goes round from there to the other end, where
  // Hot Keys is the last stop before the footer.
  machine.Press(Key::kLeft);
  EXPECT_EQ(machine.FocusedText(), u"Hot Keys");
  machine.Press(Key::kEnter);
  EXPECT_SHOWS(u"Previous Values");
  // Closes the list that the first Enter opened. The focus is then on Hot Keys again, which is why
  // the next Tab reaches the first footer button.
  machine.Press(Key::kEnter);
  for (const std::u16string_view button : {u"Last Modified", u"VyMode(F7)", u"Search on FAQ"}) {
    machine.Press(Key::kTab);
    EXPECT_EQ(machine.FocusedText(), button);
  }
  machine.Press(Key::kEnter);
  EXPECT_SHOWS(u"Search for more answers in the FAQ page.");
  machine.Press(Key::kTab);
  EXPECT_EQ(machine.FocusedText(), u"System Date");
  machine.Press(Key::kTab);  // The header begins again with its clock.
  for (const std::u16string_view button : {u"English", u"MyFavorite(F3)"}) {
    machine.Press(Key::kTab);
    EXPECT_EQ(machine.FocusedText(), button);
  }
}

TEST_F(AdvancedMode, ButtonsExplainThemselvesUnderThePointer) {
  machine.EnterSetup();
  machine.MoveTo(CentreOf(FindShownText(u"Hot Keys")->area));
  EXPECT_SHOWS(u"Display the hot keys list.");
  machine.MoveTo(CentreOf(FindShownText(u"Search on FAQ")->area));
  EXPECT_HIDES(u"Display the hot keys list.");
  EXPECT_SHOWS(u"Search for more answers");
  // This point is over neither button, so the last hint must go without another button taking
  // over.
  machine.MoveTo({400, 300});
  EXPECT_HIDES(u"Search for more answers");
}

// Whether the text stands in a widget under the pointer.
bool IsHovered(const ShownText& shown) {
  // The hover may belong to the row or button around a text, so the search climbs from the view of
  // the text through its parents. Views without a delegate, or whose delegate is no widget, are
  // passed over.
  for (CView* view = shown.view; view; view = view->GetParent()) {
    CElement* element = view->GetDelegate();
    if (CWidget* widget = element ? element->AsWidget() : nullptr; widget && widget->hovered()) return true;
  }
  return false;
}

TEST_F(AdvancedMode, TheHoverStaysWithWhatIsUnderAPointerAtRest) {
  machine.EnterSetup();
  machine.OpenTab(u"Tuning");
  const Point pointer = CentreOf(FindShownText(u"Clock Tuning")->area);
  machine.MoveTo(pointer);
  ASSERT_TRUE(IsHovered(*FindShownText(u"Clock Tuning")));

  // The list moves here and the pointer does not, so no pointer movement can put the hover right.
  machine.Press(Key::kEnd);
  machine.Wait(500ms);
  const std::optional<ShownText> moved = FindShownText(u"Processor");
  ASSERT_TRUE(!moved || CentreOf(moved->area) != pointer) << "The list did not scroll.";
  int hovered_under_pointer = 0;
  for (const ShownText& shown : ShownTexts()) {
    // Only the height is compared, because a row reaches beyond its own text. Texts beside the
    // list can share that height without being hovered, so one hovered text at this height is
    // enough, while a hovered text at another height fails.
    const bool under_pointer = shown.area.top <= pointer.y && pointer.y < shown.area.bottom;
    if (!under_pointer) EXPECT_FALSE(IsHovered(shown)) << ToUtf8(shown.text);
    hovered_under_pointer += under_pointer && IsHovered(shown);
  }
  EXPECT_GT(hovered_under_pointer, 0) << machine.DescribeScreen();
}

TEST_F(AdvancedMode, DependentRowsAppearAndComeAlive) {
  machine.EnterSetup();
  machine.OpenTab(u"Tuning");  // The row is a favourite too.
  machine.Select(u"Clock Tuning");
  EXPECT_HIDES(u"Base Clock");
  machine.Press(Key::kDown);
  EXPECT_EQ(machine.FocusedText(), u"All-Core Boost");  // The multiplier is greyed out.

  // Manual has two effects: the base clock row appears directly below, and the multiplier, which
  // Down skipped before, now takes the focus.
  machine.Choose(u"Clock Tuning", u"Manual");
  machine.Press(Key::kDown);
  EXPECT_EQ(machine.FocusedText(), u"Base Clock (MHz)");
  machine.Press(Key::kDown);
  EXPECT_EQ(machine.FocusedText(), u"Core Multiplier");
  machine.Choose(u"Clock Tuning", u"Auto");
  EXPECT_HIDES(u"Base Clock");
}

TEST_F(AdvancedMode, ASwitchShowsItsNewPositionWhileItKeepsTheFocus) {
  machine.EnterSetup();
  machine.OpenTab(u"Advanced");
  machine.Open(u"Power and Wake-Up");
  machine.Select(u"Wake on LAN");
  // Copies the full width of the display for the height of the prompt, so the switch at the far
  // end of the row is in the picture. The wait comes first, to let an animation finish before the
  // copy.
  const auto row = [&] {
    machine.Wait(500ms);
    const std::optional<ShownText> prompt = FindShownText(u"Wake on LAN");
    const int width = int(machine.display.width());
    std::vector<uefi::BltPixel> pixels;
    for (int y = prompt.value().area.top; y < prompt->area.bottom; ++y) {
      // The pixels lie row after row without gaps, so row y begins at y * width.
      const auto line = machine.display.pixels().begin() + y * width;
      pixels.insert(pixels.end(), line, line + width);
    }
    return pixels;
  };
  const auto before = row();
  machine.Press(Key::kEnter);
  const auto toggled = row();
  EXPECT_NE(toggled, before);
  // Moving away and back makes the row lose and regain the focus. An equal picture afterwards
  // shows that the switch had already reached its new position when it was toggled.
  machine.Press(Key::kDown);
  machine.Press(Key::kUp);
  EXPECT_EQ(row(), toggled);
}

// Esc abandons a half-typed entry and keeps the page; a second one asks to quit, as it did before.
TEST_F(AdvancedMode, EscPutsBackWhatAFieldHadAndASecondOneAsksToQuit) {
  machine.EnterSetup();
  // Gives the text a committed value, so that restoring it can be told apart from merely emptying
  // the field.
  machine.Fill(u"Asset Tag", u"Desk");
  const struct {
    std::u16string_view prompt, typed, kept;
  } fields[] = {{u"Asset Tag", u"Rack 1", u"Desk"}, {u"Peak Power Limit (W)", u"1", u"88"}};
  for (const auto& [prompt, typed, kept] : fields) {
    machine.Select(prompt);
    machine.Type(typed);
    // While the entry is open the row shows what has been typed, although nothing is committed
    // yet.
    EXPECT_EQ(machine.ValueOf(prompt), typed);
    machine.Press(Key::kEscape);
    EXPECT_HIDES(u"Quit without saving?");
    EXPECT_EQ(machine.ValueOf(prompt), kept);
    machine.Press(Key::kDown);  // Leaving the field commits nothing either.
    EXPECT_EQ(machine.ValueOf(prompt), kept);
  }
  machine.Select(u"Asset Tag");
  machine.Type(u"Rack");
  machine.Press(Key::kEscape);
  // The first Esc ended the entry, so this one finds none to abandon and reaches the page.
  machine.Press(Key::kEscape);
  EXPECT_SHOWS(u"Quit without saving?");
  machine.Press(Key::kEscape);
  machine.Press(Key::kF10);
  // The list of changes compares with the stored values. The tag went from empty to Desk, and the
  // abandoned entries left no trace; the limit is back at 88 and so is not listed.
  EXPECT_SHOWS(u"Asset Tag []->[Desk]");
  EXPECT_HIDES(u"Peak Power Limit (W)");
}

// The widgets that look focused, and the views that carry a focus highlight.
int FocusLooks(const CView& view) {
  const CWidget* widget = view.GetDelegate() ? view.GetDelegate()->AsWidget() : nullptr;
  // Both flags count as 0 or 1, so a single view can add up to 2. The sum over the tree is useful
  // only in comparison with another sum.
  int looks = (widget && widget->focused()) + view.GetFocusHighlight();
  for (const CView& child : view.children()) looks += FocusLooks(child);
  return looks;
}

// The box about a number that leaving its field commits takes the focus, and gives it back when it closes.
TEST_F(AdvancedMode, AfterABoxAboutAnEditOnlyTheFocusLooksFocused) {
  machine.EnterSetup();
  // The count is taken with the focus on the same field that will have it at the end, so the two
  // numbers can be compared without knowing how many looks one field has.
  machine.Select(u"Peak Power Limit (W)");
  const int looks = FocusLooks(GetDesktopObject()->view());
  machine.Select(u"Sustained Power Limit (W)");
  machine.Type(u"500");
  // Down commits the 500, which is out of range, and moves on. The box then takes the focus from
  // the next field, and Enter must return it there, with the refused number back at 65.
  machine.Press(Key::kDown);
  EXPECT_SHOWS(u"Invalid Input Range");
  machine.Press(Key::kEnter);
  EXPECT_EQ(machine.FocusedText(), u"Peak Power Limit (W)");
  EXPECT_EQ(machine.ValueOf(u"Sustained Power Limit (W)"), u"65");
  EXPECT_EQ(FocusLooks(GetDesktopObject()->view()), looks);
}

TEST_F(AdvancedMode, NumbersAndTextsReachTheirVariables) {
  machine.EnterSetup();
  machine.Fill(u"Asset Tag", u"Rack 12345");
  // A shorter text over a longer one: nothing of Rack 12345 may remain, and the list of changes
  // must start from the stored empty text, not from this intermediate one.
  machine.Fill(u"Asset Tag", u"Desk");
  machine.Fill(u"Peak Power Limit (W)", u"999");
  EXPECT_SHOWS(u"Invalid Input Range");
  machine.Press(Key::kEnter);
  EXPECT_EQ(machine.ValueOf(u"Peak Power Limit (W)"), u"88");
  machine.Fill(u"Peak Power Limit (W)", u"200");
  machine.Choose(u"Core Voltage", u"Offset");
  machine.Select(u"Core Voltage Offset (mV)");
  // Each minus is a step of 5 down, so two of them take the offset from 0 to -10.
  machine.Type(u"--");
  machine.Choose(u"Memory Voltage", u"1.50 V");

  machine.Press(Key::kF10);
  EXPECT_SHOWS(u"Asset Tag []->[Desk]");
  EXPECT_SHOWS(u"Memory Voltage [Auto]->[1.50 V]");
  // F10 has only listed the changes. Enter accepts them, so the stored settings are read after it;
  // 1.50 V is kept there as 1500.
  machine.Press(Key::kEnter);
  EXPECT_EQ(StoredTuning().peak_watts, 200);
  EXPECT_EQ(StoredTuning().core_voltage_offset, -10);
  EXPECT_EQ(StoredTuning().memory_voltage, 1500);
}

// The step keys are characters in a text, and steps in a number.
TEST_F(AdvancedMode, ATextTakesHyphensAndPlusSigns) {
  machine.EnterSetup();
  machine.Fill(u"Asset Tag", u"iqn.2026-12.test:foyer");
  EXPECT_EQ(machine.ValueOf(u"Asset Tag"), u"iqn.2026-12.test:foyer");
  // Puts the step characters at the beginning, in the middle and at the end of a text.
  machine.Fill(u"Asset Tag", u"-a+b-");
  EXPECT_EQ(machine.ValueOf(u"Asset Tag"), u"-a+b-");
  machine.Choose(u"Core Voltage", u"Offset");
  machine.Select(u"Core Voltage Offset (mV)");
  // Two steps down and one up leave the offset one step of 5 below 0.
  machine.Type(u"--+");
  EXPECT_EQ(machine.ValueOf(u"Core Voltage Offset (mV)"), u"-5");

  machine.Press(Key::kF10);
  EXPECT_SHOWS(u"Asset Tag []->[-a+b-]");
}

TEST_F(AdvancedMode, TheClockRunsAndCanBeSet) {
  machine.EnterSetup();
  const auto before = machine.ValueOf(u"System Time");
  machine.Wait(3s);
  EXPECT_NE(machine.ValueOf(u"System Time"), before);

  uefi::Time old_time, new_time;
  EXPECT_EQ(Runtime().GetTime(&old_time, nullptr), Status::kSuccess);
  machine.Open(u"System Date");
  // Left reaches the year from the field where the editor opens, Up adds one and Enter sets the
  // date.
  for (const Key key : {Key::kLeft, Key::kUp, Key::kEnter}) machine.Press(key);
  EXPECT_EQ(Runtime().GetTime(&new_time, nullptr), Status::kSuccess);
  EXPECT_EQ(new_time.year, old_time.year + 1);
  // UEFI sets date and time in a single call, so a change of the date must carry the time of day
  // along.
  EXPECT_EQ(new_time.hour, old_time.hour);
  EXPECT_EQ(machine.FocusedText(), u"System Date");
}

TEST_F(AdvancedMode, BootPlacesSkipHiddenOptionsAndFollowADeletion) {
  AddBootOptions({{.description = u"First"},
                  {.attributes = LoadOption::kActive | LoadOption::kHidden, .description = u"Secret"},
                  {.description = u"Second"},
                  {.description = u"Third"}});
  machine.EnterSetup();
  // The hidden option takes no place, so three visible ones fill #1 to #3 and there is no #4.
  // Moving Third to the front changes the order of the numbers from 1, 2, 3, 4 to 4, 1, 2, 3.
  machine.Choose(u"Boot Option #1", u"Third");
  EXPECT_EQ(machine.ValueOf(u"Boot Option #1"), u"Third");
  EXPECT_HIDES(u"Boot Option #4");

  machine.Choose(u"Delete Boot Option", u"Second");
  machine.Press(Key::kEnter);  // The box that says so.
  EXPECT_HIDES(u"Boot Option #3");
  EXPECT_EQ(machine.ValueOf(u"Delete Boot Option"), u"None");
  Confirm(Key::kF10);
  // Second was number 3 and is gone. Secret keeps its number 2 in the stored order, although no
  // place ever showed it.
  EXPECT_EQ(StoredBootOrder(), (std::vector<uint16_t>{4, 1, 2}));
}

TEST_F(AdvancedMode, ALanguageTakesEffectAtOnceAndDiscardingTakesItBack) {
  AddBootOptions({{.description = u"First"}});
  machine.EnterSetup();
  machine.Choose(u"System Language", u"Deutsch");
  EXPECT_SHOWS(u"Erweiterter Modus");
  EXPECT_HIDES(u"System Information");
  // The variable is already written before anything is saved. It holds ASCII with a closing zero,
  // not UTF-16.
  EXPECT_EQ(machine.Variable(u"PlatformLang"), Bytes({'d', 'e', '-', 'D', 'E', 0}));
  Confirm(Key::kF2);
  EXPECT_SHOWS(u"System Information");
  EXPECT_EQ(PlatformLangCache, "en-US");
}

}  // namespace
}  // namespace foyer::sim
