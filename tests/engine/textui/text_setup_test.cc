/*
 * Runs the whole text-mode setup on a simulated machine, with the board's own forms or with small
 * ones that a test builds and publishes as a driver. Start loads the setup data and enters a loop
 * that draws the page, waits for an action and offers it to the page and then to the application.
 * The loop stays suspended in the simulated firmware while the test sends keys or pointer events.
 * Tests then read the console, the cached values or the stored variables. A driver's forms must be
 * published before Start, and its page can be looked up only afterwards.
 */
#include "strings/text_setup.h"

#include <gtest/gtest.h>

#include "engine/boot/boot_options.h"
#include "engine/core/engine_state.h"
#include "engine/core/hook_table.h"
#include "engine/data/default_sets.h"
#include "engine/data/exit_actions.h"
#include "engine/data/order_edits.h"
#include "engine/forms/controls.h"
#include "engine/forms/hii_strings.h"
#include "engine/forms/parser/package_changes.h"
#include "engine/hooks/setup_hooks.h"
#include "engine/post/console.h"
#include "engine/post/passwords.h"
#include "engine/post/setup_entry.h"
#include "engine/post/text_output.h"
#include "engine/textui/setup/screen_layout.h"
#include "engine/textui/setup/setup_application.h"
#include "engine/textui/text_layout.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"
#include "tests/sim/faults.h"
#include "tests/sim/forms_driver.h"
#include "tests/sim/machine.h"
#include "tools/strings/string_source.h"

namespace foyer {
namespace {

using namespace std::chrono_literals;
using sim::Key;
using tools::IfrBuilder;
using enum uefi::IfrOp;

// The text-mode setup on the board's forms, and on those of a test driver where a test publishes some.
class TextSetup : public testing::Test {
 protected:
  // EXPECT and not ASSERT, because ASSERT returns from the function and a constructor does not
  // allow that.
  TextSetup() { EXPECT_EQ(machine.StartDriver(), Status::kSuccess); }

  void Start(size_t columns = 100, size_t rows = 31) {
    // The lambda outlives this call: Run comes back when the loop first waits, so columns and rows
    // are copied.
    machine.Run([=, this] {
      StopPostKeyTimer();
      PostState = PostPhase::kSetup;
      // The size has to be in place before AdjustTextLayout works out the layout from it.
      // CurrentLayout then gives tests the matching areas, so they need no fixed coordinates.
      std::tie(TextColumns, TextRows) = std::pair(columns, rows);
      AdjustTextLayout();
      FormatBannerStrings();
      EnumerateBootOptions();
      EXPECT_EQ(ReloadSetupData(), Status::kSuccess);
      AdjustPageTree();
      // F10 is registered here as a key of the application. A page can still keep it from acting,
      // as the modal form in LinksLeadInAndEscLeadsBack does.
      application = *SetupApplication::Create(
          {{{uefi::ScanCode::kF10}, [](SetupApplication& self) { self.Run(FrontEndAction::kSaveAndExit); }}});
      RunLoop();
    });
    machine.Wait(1s);
  }

  // The page gets an action first, and the application sees it only if the page fails it. The
  // current page is asked for anew at each step because an action may have replaced it.
  void RunLoop() {
    while (!application->exit_requested()) {
      EXPECT_EQ(application->current_page()->Draw(), Status::kSuccess);
      FlushTextScreen();
      ActionRecord& action = application->reader().Next();
      // An injected event overwrites what the reader returned, whatever that was. Point relies on
      // Next also returning while no key is pressed. The exchange empties the record, so the event
      // acts once.
      if (injected.pending()) action = std::exchange(injected, {});
      if (Failed(application->current_page()->HandleAction(action)))
        IgnoreStatus(application->HandleAction(action));
    }
  }

  // Sets the bytes that the questions edit and opens form 1. The caller adds the questions and
  // closes what it opens.
  IfrBuilder BeginForm(Bytes data) {
    driver.buffers[u"Data"] = std::move(data);
    return driver.BeginForms(u"Widget").Form(1, 0);
  }
  // Numbers the questions 1, 2, 3 in the order of the calls, across all forms of the set.
  // Conditions and links name these numbers, so a question added in the middle of a test shifts
  // those after it.
  uefi::IfrQuestion Ask(std::u16string_view prompt, uint16_t offset, uint8_t flags = 0) {
    return {.prompt = driver.Text(prompt),
            .id = ++last_question,
            .varstore = 1,
            .varstore_info = offset,
            .flags = flags};
  }
  // Dereferences the search result without a check, so the driver's forms must be published and
  // loaded by then.
  SetupPageRecord& DriverPage() {
    return *std::ranges::find(Tables().pages, driver.hii_handle(), &SetupPageRecord::hii_handle);
  }
  void StartOn(IfrBuilder& forms, size_t columns = 100, size_t rows = 31) {
    // Publishing comes first because Start builds the page records from what is published.
    driver.Publish(forms.Finish());
    Start(columns, rows);
    DriverPage().parent = MenuPages().front();  // As the list of drivers would set it.
    Show(DriverPage().index);
  }
  void Show(PageIndex page) {
    application->ShowPage(page);
    machine.Wait(200ms);
  }
  // Reads the live cache, so edits show up before anything is saved. It finds the variable through
  // question 1, which the form must therefore have.
  Bytes Data() {
    return Bytes(std::from_range, LiveCache->Value(FindQuestion(DriverPage().index, 1)->variable));
  }

  void Press(std::initializer_list<Key> keys) {
    for (const Key key : keys) machine.Press(key);
  }
  void Enter(std::u16string_view text) {
    machine.Type(text);
    machine.Press(Key::kEnter);
  }
  // Leaves the event for RunLoop to pick up and waits long enough for it to be handled and drawn.
  void Point(uint32_t column, uint32_t row, PointerEventKind kind) {
    injected.payload = PointerEventRecord{column, row, kind};
    machine.Wait(200ms);
  }

  // Dismisses the box.
  bool ShowedBox(std::u16string_view message) {
    // Without the message no key is sent, so a failed check does not press Enter on the page
    // below. The message must also be gone after Enter.
    if (!machine.Shows(message)) return false;
    machine.Press(Key::kEnter);
    return !machine.Shows(message);
  }

  // The row whose prompt is highlighted.
  std::string Selected() const {
    // Finds the row by its colours, white on light grey, and not by any state of the page, so it
    // tests what a user would see. No such row gives an empty string.
    const TextRect& area = CurrentLayout().controls.area;
    for (int row = area.row; row <= area.last_row(); ++row) {
      if (machine.console.AttributeAt(area.column + kControlInset, row) !=
          (attribute::kWhite | attribute::kOnLightGrey))
        continue;
      const std::string text =
          ToUtf8(machine.console.Row(row).substr(area.column + kControlInset, area.width - 3));
      // Two blanks end the prompt, so single blanks stay: "Boot Option #1" comes back whole,
      // without its value.
      return text.substr(0, text.find("  "));
    }
    return "";
  }
  void Select(const std::string& prompt) {
    // Pressing only Down is enough because the selection wraps from the last control to the first.
    // The limit of 60 ends the search for a prompt that is not there.
    for (int i = 0; i < 60 && !Selected().starts_with(prompt); ++i) machine.Press(Key::kDown);
    // A failed ASSERT here leaves only Select. The calling test goes on with whatever is selected.
    ASSERT_TRUE(Selected().starts_with(prompt)) << machine.console.Dump();
  }

  // Declared first and so destroyed last: the driver and the application go while the machine
  // still exists.
  sim::Machine machine;
  sim::FormsDriver driver;
  std::unique_ptr<SetupApplication> application;
  // Empty except between a call of Point and the loop's next step.
  ActionRecord injected;
  // A test that publishes a second version of its form sets this back to 0, so that the new
  // questions get the same numbers.
  uefi::QuestionId last_question = 0;
};

// The tests of this suite run twice, at 100 x 31 and at 80 x 24.
class TextSetupLayouts : public TextSetup, public testing::WithParamInterface<std::pair<size_t, size_t>> {};
INSTANTIATE_TEST_SUITE_P(, TextSetupLayouts, testing::Values(std::pair(100, 31), std::pair(80, 24)));

// With SHOW_SCREENS in the environment it prints them.
TEST_P(TextSetupLayouts, EveryPageOfTheBoardStaysInsideItsFrames) {
  Start(GetParam().first, GetParam().second);
  const ScreenLayout& layout = CurrentLayout();
  ASSERT_EQ(layout.columns, int(GetParam().first));
  // The column just left of the help area. It has to stay blank from the row above the controls
  // down to the status line, so a prompt or value that is too long for its area shows up here.
  const int gap = layout.help.area.column - 1;
  for (const SetupPageRecord& page : Tables().pages) {
    // Records without a form package behind them have nothing to draw.
    if (!page.hii_handle) continue;
    Show(page.index);
    // Home and End bring up both ends of a page that is longer than the screen.
    for (const Key key : {Key::kHome, Key::kEnd}) {
      machine.Press(key);
      if (getenv("SHOW_SCREENS")) puts(machine.console.Dump().c_str());
      EXPECT_TRUE(machine.Shows(u"Foyer Setup") && machine.Shows(u"Esc: Go back"));
      for (int row = layout.controls.area.row - 1; row < layout.status_line.area.row; ++row) {
        EXPECT_EQ(LiveTextScreen[CellIndex(gap, row)].character, u' ') << machine.console.Dump();
      }
      // A raw "%d" would mean a text shown without its number filled in, and the separator's
      // prompt is a marker that must not be drawn as text.
      EXPECT_FALSE(machine.Shows(u"%d") || machine.Shows(kSeparatorPrompt)) << machine.console.Dump();
    }
  }
}

TEST_F(TextSetup, TheKeyHelpKeepsItsLinesInEveryLanguage) {
  for (const std::string_view language : tools::kLanguages) {
    // The number of lines matters because a click is matched to a key by its row: the boot order
    // test clicks seven rows below the top, on the eighth of these nine.
    EXPECT_EQ(WrapTextToWidth(*GetHiiString(kEnginePackage, str::kKeyHelp, language), 25).size(), 9u)
        << language;
  }
}

TEST_F(TextSetup, ScrollsByControlsAndPagesAndWrapsAround) {
  IfrBuilder ifr = BeginForm({0});
  for (int i = 0; i < 25; ++i) {
    // Rows 01 to 05 disappear while question 1, the box of Row 00, is ticked. The condition opens
    // before Row 01 and is closed after Row 05.
    if (i == 1) ifr.Open(kSuppressIf).EqIdVal(1, 1);
    ifr.Checkbox(Ask(WideFormat(u"Row %02d", i), 0)).End();
    if (i == 5) ifr.End();
  }
  ifr.Add(kText, uefi::IfrText{{.prompt = driver.Text(u"The end")}});
  StartOn(ifr, 80, 24);
  // The area holds 20 rows, so Row 00 to Row 19 fill it and the arrow tells of more below.
  EXPECT_TRUE(machine.Shows(u"Row 19") && !machine.Shows(u"Row 20") && machine.Shows(u"▼"));
  // The selection lands on Row 24, the last control, although the plain text "The end" stands
  // below it and is shown.
  Press({Key::kPageDown});
  EXPECT_EQ(Selected(), "Row 24");
  EXPECT_TRUE(machine.Shows(u"Row 20") && !machine.Shows(u"Row 19") && machine.Shows(u"The end"));
  Press({Key::kDown});
  EXPECT_EQ(Selected(), "Row 00");
  Press({Key::kUp});
  EXPECT_EQ(Selected(), "Row 24");
  // Plus ticks Row 00 and hides five rows, so Down goes straight to Row 06. The 20 rows left, 00
  // and 06 to 24, fill the area exactly and "The end" drops off.
  Press({Key::kHome, Key::kPlus, Key::kDown});
  EXPECT_EQ(Selected(), "Row 06");
  EXPECT_TRUE(machine.Shows(u"Row 24") && !machine.Shows(u"The end"));
}

TEST_F(TextSetup, LinksLeadInAndEscLeadsBack) {
  IfrBuilder ifr = BeginForm({0});
  ifr.Ref(Ask(u"Refused", 0, uefi::IfrQuestion::kCallback), 2).Ref(Ask(u"Nowhere", 0), 9);
  // The bytes are two little-endian numbers, form 2 and question 5. This link therefore lands on
  // "Wanted", the fifth Ask, and not on "First" at the top of the form.
  ifr.Add(kRef, Ask(u"Details", 0), Bytes{2, 0, 5, 0}).Ref(Ask(u"Dialog", 0), 3).End();
  ifr.Form(2, 0).Add(kAction, uefi::IfrQuestion{.prompt = driver.Text(u"First")}).Numeric(Ask(u"Wanted", 0));
  ifr.Open(kInconsistentIf, uefi::IfrCheck{.error = driver.Text(u"Not one")}).EqIdVal(5, 1).End().End().End();
  ifr.Form(3, 0).Add(kModalTag).Checkbox(Ask(u"Stay", 0));
  // Only "Refused" has the callback flag, so this error stops that link alone.
  driver.on_callback = [](sim::FormsDriver::Call) { return Status::kDeviceError; };
  StartOn(ifr);

  // The first Enter is turned down by the driver and the second names form 9, which does not
  // exist. Neither may leave the page.
  Press({Key::kEnter, Key::kDown, Key::kEnter, Key::kRight});
  EXPECT_EQ(Selected(), "Nowhere");
  Press({Key::kDown, Key::kEnter});
  EXPECT_EQ(Selected(), "Wanted");
  // Plus makes the value 1, which the form's condition forbids, so Escape shows the error and
  // stays. After Minus the value is 0 again and Escape leads back to the link that was followed.
  Press({Key::kPlus, Key::kEscape});
  EXPECT_TRUE(ShowedBox(u"Not one"));
  Press({Key::kMinus, Key::kEscape});
  EXPECT_EQ(Selected(), "Details");
  // The third form is modal: neither Escape nor F10 may leave it, and no question about saving
  // appears.
  Press({Key::kDown, Key::kEnter, Key::kEscape, Key::kF10});
  EXPECT_EQ(Selected(), "Stay");
  EXPECT_FALSE(machine.Shows(u"Save configuration"));
}

TEST_F(TextSetup, NumbersAreTypedSteppedAndKeptInRange) {
  // Four questions share these bytes: 0xFB is -5 in one byte, then 1 in two bytes, then eight
  // bytes with only the top bit set, which is 9223372036854775808, and last the locked 3.
  IfrBuilder ifr = BeginForm({0xFB, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 3});
  ifr.Numeric(Ask(u"Signed", 0),
              {.minimum = 0xF6, .maximum = 10, .display = uefi::IfrNumeric::kDisplaySigned})
      .End();
  ifr.Numeric(Ask(u"Hex", 1),
              {.width = 2, .maximum = 0x1000, .step = 2, .display = uefi::IfrNumeric::kDisplayHex})
      .End();
  ifr.Numeric(Ask(u"Huge", 3), {.width = 8, .maximum = UINT64_MAX}).End();
  ifr.Numeric(Ask(u"Locked", 11, uefi::IfrQuestion::kReadOnly));
  StartOn(ifr);
  EXPECT_TRUE(machine.Shows(u" -5 ") && machine.Shows(u" 9223372036854775808"));

  // 266 is 10 modulo 256 and would fit the range of -10 to 10 if it were cut to a byte before the
  // check.
  Enter(u"266");
  EXPECT_TRUE(ShowedBox(u"Invalid Input Range"));
  machine.Type(u"7");
  // Escape drops the typed 7, so Minus steps from the stored -5 to -6, which is 0xFA.
  Press({Key::kEscape, Key::kMinus});
  EXPECT_EQ(Data()[0], 0xFA);
  // Backspace edits the shown -6 down to its sign, the letter is not accepted and "10" completes
  // -10, or 0xF6. Down takes the number without Enter. Minus on "Hex" then leaves 1, because a
  // step of 2 would go below 0.
  Press({Key::kBackspace});
  machine.Type(u"a10");
  Press({Key::kDown, Key::kMinus});
  EXPECT_EQ(Data()[0], 0xF6);
  EXPECT_EQ(Data()[1], 1);
  Enter(u"aB");
  Press({Key::kDown});
  // One more than UINT64_MAX. It must be refused and not wrap to 0, so the Plus that follows steps
  // from the old value and sets its lowest byte to 1.
  Enter(u"18446744073709551616");
  EXPECT_TRUE(ShowedBox(u"Invalid Input Range"));
  Press({Key::kPlus, Key::kDown, Key::kPlus});
  EXPECT_EQ(Data(), (Bytes{0xF6, 0xAB, 0, 1, 0, 0, 0, 0, 0, 0, 0x80, 3}));
}

// The sign is typed like any other character, and what follows the number does not count.
TEST_F(TextSetup, ASignedNumberTakesBothSignsAsTyped) {
  IfrBuilder ifr = BeginForm({0});
  ifr.Numeric(Ask(u"Signed", 0),
              {.minimum = 0xF6, .maximum = 10, .display = uefi::IfrNumeric::kDisplaySigned})
      .End();
  StartOn(ifr);
  machine.Type(u"4");
  // While a number is being typed Plus is a character and not a step. The text becomes "4+3", and
  // reading it stops at the sign, which leaves 4.
  Press({Key::kPlus});
  machine.Type(u"3");
  EXPECT_TRUE(machine.Shows(u" 4+3 ")) << machine.console.Dump();
  Press({Key::kEnter});
  EXPECT_FALSE(machine.Shows(u"Invalid Input Range"));
  EXPECT_EQ(Data()[0], 4);
}

TEST_F(TextSetup, OptionsAreSteppedChosenAndOrdered) {
  IfrBuilder ifr = BeginForm({9, 9, 9, 9, 3, 2, 1, 7, 0});
  // Adds three options to the question just opened and closes it. The values count up from base +
  // 1, so Red is 0x10001 for "Colour" and 1 for "Order".
  const auto options = [&](size_t width, uint64_t base) {
    for (const char16_t* name : {u"Red", u"Green", u"Blue"}) ifr.Option(driver.Text(name), ++base, width);
    ifr.End();
  };
  ifr.OneOf(Ask(u"Colour", 0), 4), options(4, 0x10000);
  ifr.Open(kOrderedList, uefi::IfrOrderedList{Ask(u"Order", 4), 4}), options(1, 0);
  ifr.Numeric(Ask(u"Level", 8)).Default(5, 1, 2).End();
  ifr.Add(kResetButton, uefi::IfrResetButton{{.prompt = driver.Text(u"Reset")}, 2});
  StartOn(ifr);
  // The stored 0x09090909 is no option's value, so the first option takes its place when the page
  // is loaded.
  EXPECT_EQ(*ReadAt<uint32_t>(Data()), 0x10001u);
  Press({Key::kMinus});
  EXPECT_EQ(*ReadAt<uint32_t>(Data()), 0x10003u);
  // The first visit to the list ends with Escape and changes nothing. The second goes up from Blue
  // to Green and takes it with Enter.
  Press({Key::kEnter, Key::kUp, Key::kEscape, Key::kEnter, Key::kUp, Key::kEnter});
  EXPECT_EQ(*ReadAt<uint32_t>(Data()), 0x10002u);

  // Moves Blue from the first place to the last, so {3, 2, 1} becomes {2, 1, 3}, and Escape keeps
  // that order. The 7, which no option has, ends as 0.
  Press({Key::kDown, Key::kEnter, Key::kPlus, Key::kMinus, Key::kMinus, Key::kMinus, Key::kEscape});
  Select("Reset");
  // The button applies default 2. Only "Level" has a value for it, 5, so the choices made above
  // must survive.
  Press({Key::kEnter});
  EXPECT_EQ(Data(), (Bytes{2, 0, 1, 0, 2, 1, 3, 0, 5}));
}

TEST_F(TextSetup, AnEntryOfAnOpenOrderedListFollowsThePointer) {
  IfrBuilder ifr = BeginForm({3, 2, 1, 7});
  ifr.Open(kOrderedList, uefi::IfrOrderedList{Ask(u"Order", 0), 4});
  uint64_t value = 0;
  for (const char16_t* name : {u"Red", u"Green", u"Blue"}) ifr.Option(driver.Text(name), ++value, 1);
  ifr.End();
  StartOn(ifr);
  // Skips the row where the entry follows a bracket, which is the closed control's own value and
  // not a line of the open list. 0 means not found.
  const auto row_of = [&](std::u16string_view entry) {
    for (size_t row = 0; row < TextRows; ++row) {
      const std::u16string text = machine.console.Row(row);
      if (text.contains(entry) && !text.contains(u"[" + std::u16string(entry))) return row;
    }
    return size_t{0};
  };
  const TextRect& controls = CurrentLayout().controls.area;
  Point(controls.column + kControlInset, controls.row, PointerEventKind::kDoubleClick);  // Opens the list.
  const size_t blue = row_of(u"Blue"), red = row_of(u"Red");
  ASSERT_TRUE(blue != 0 && red == blue + 2) << machine.console.Dump();

  const uint32_t column = machine.console.Row(blue).find(u"Blue");
  // Pressing the button on Red's row carries the selected Blue there, and the entries between move
  // up: Blue, Green, Red becomes Green, Red, Blue, stored as 2, 1, 3.
  Point(column, red, PointerEventKind::kDown);
  EXPECT_EQ(row_of(u"Blue"), red) << machine.console.Dump();
  Press({Key::kEnter});
  EXPECT_EQ(Data(), (Bytes{2, 1, 3, 0}));
}

TEST_F(TextSetup, AStringKeepsItsLimitsAndItsDriverHasTheLastWord) {
  IfrBuilder ifr = BeginForm(StoredText(u"abcdef", 16));
  // The text must have 4 to 8 characters, while the buffer behind it has room for 16 bytes.
  ifr.Add(kString, uefi::IfrString{Ask(u"Name", 0, uefi::IfrQuestion::kCallback), 4, 8});
  Status answer = Status::kSuccess;
  // Captures answer by reference, so the test can change the driver's reply between edits.
  driver.on_callback = [&](sim::FormsDriver::Call) { return answer; };
  StartOn(ifr);
  const auto remove = [&](int count) {
    Press({Key::kEnter});
    while (count-- > 0) Press({Key::kBackspace});
    Press({Key::kEnter});
  };
  // Leaves "ab", which is shorter than 4, so the edit is refused and "abcdef" stays.
  remove(4);
  EXPECT_TRUE(ShowedBox(u"Invalid Input Range"));
  remove(1);
  answer = Status::kAccessDenied;
  // "abcd" is within the limits, but the driver denies it and the value goes back to "abcde".
  remove(1);
  EXPECT_EQ(Data(), StoredText(u"abcde", 16));
  answer = Status::kSuccess;
  // Removing all the text is accepted although it is shorter than the minimum: a string may be
  // empty or at least 4 long.
  remove(5);
  EXPECT_EQ(Data(), Bytes(16));
}

TEST_F(TextSetup, TheClockIsSteppedAndTypedAndRefusesBadDates) {
  IfrBuilder ifr = BeginForm({0});
  ifr.Add(kDate, uefi::IfrDateTime{Ask(u"Date", 0), uefi::IfrDateTime::kStorageClock});
  ifr.Add(kTime, uefi::IfrDateTime{Ask(u"Time", 0), uefi::IfrDateTime::kStorageClock});
  StartOn(ifr);
  // Where the new month lacks the day, a step back goes to its last day and a step on to its
  // first: 31 March becomes 29 February 2024, but 31 January becomes 1 February 2025. The last
  // year does not move past 9999.
  const struct {
    uefi::Time from;
    int field;
    Key key;
    const char16_t* shown;
  } steps[] = {
      {{2024, 3, 31}, 0, Key::kMinus, u"[Thursday 02/29/2024]"},
      {{2025, 1, 31}, 0, Key::kPlus, u" 02/01/2025]"},
      {{2024, 2, 29}, 2, Key::kPlus, u" 02/01/2025]"},
      {{9999, 5, 17}, 2, Key::kPlus, u" 05/17/9999]"},
  };
  for (const auto& step : steps) {
    ASSERT_EQ(Runtime().SetTime(&step.from), Status::kSuccess);
    // Three Tabs go round the fields and end on the first, so each row of the table starts from
    // the month.
    for (int field = 0; field < 3; ++field) {
      if (field == step.field) machine.Press(step.key);
      machine.Press(Key::kTab);
    }
    EXPECT_TRUE(machine.Shows(step.shown)) << machine.console.Dump();
  }
  Press({Key::kDown});
  // The typed hour 123 ends as 23, while 77 is no minute and leaves 00.
  Enter(u"123");
  Enter(u"77");
  EXPECT_TRUE(machine.Shows(u"[23:00:"));

  RunAdjustPageTreeHook();
  machine.Wait(200ms);
  EXPECT_TRUE(machine.Shows(u"[23:00:") && !machine.Shows(u"9999"));
}

TEST_F(TextSetup, AStepThatTheClockRefusesShowsTheValueTried) {
  IfrBuilder ifr = BeginForm({0});
  ifr.Add(kDate, uefi::IfrDateTime{Ask(u"Date", 0), uefi::IfrDateTime::kStorageClock});
  ifr.Add(kTime, uefi::IfrDateTime{Ask(u"Time", 0), uefi::IfrDateTime::kStorageClock});
  StartOn(ifr);
  const uefi::Time start{.year = 9999, .month = 5, .day = 17, .hour = 10, .minute = 20};
  ASSERT_EQ(Runtime().SetTime(&start), Status::kSuccess);
  const auto clock = [] {
    uefi::Time now{};
    EXPECT_EQ(Runtime().GetTime(&now, nullptr), Status::kSuccess);
    return std::tuple(now.year, now.month, now.day, now.hour);
  };

  // The field shows 0000, the four digits left of 10000, though the clock has refused it and keeps
  // 9999.
  Press({Key::kTab, Key::kTab, Key::kPlus});  // The year.
  EXPECT_TRUE(machine.Shows(u" 05/17/0000]")) << machine.console.Dump();
  EXPECT_EQ(clock(), std::tuple(9999, 5, 17, 10));
  // Escape drops the tried year before the selection moves on to the time.
  Press({Key::kEscape, Key::kDown});

  sim::FailEvery("SetTime");
  Press({Key::kPlus});  // The hour.
  // Ends the fault before the clock is read back and the test goes on to tear down.
  sim::FaultInjector = nullptr;
  EXPECT_TRUE(machine.Shows(u"[11:20:")) << machine.console.Dump();
  EXPECT_EQ(clock(), std::tuple(9999, 5, 17, 10));
}

TEST_F(TextSetup, APasswordIsSetCheckedAndCleared) {
  Start();
  const std::vector<SharedControl> controls = AllControls();
  // The user's and the administrator's password controls are of the same kind, and only the offset
  // in the stored record tells them apart.
  const SetupControlRecord& password = **std::ranges::find_if(controls, [](const SharedControl& control) {
    return control->kind == ControlKind::kPassword &&
           control->var_offset == offsetof(SetupPasswordData, administrator);
  });
  application->ShowPage(password.page, password.question_id);
  // Enter opens the control. Each answer then goes to the next prompt it raises: the new password
  // twice if none is set, otherwise the old one first.
  const auto type = [&](std::initializer_list<std::u16string_view> answers) {
    Press({Key::kEnter});
    for (const std::u16string_view answer : answers) Enter(answer);
  };
  const auto stored = [] { return Bytes(std::from_range, AsBytes(ReadPasswordVariable()->administrator)); };

  // The two entries differ by more than case, so nothing may be stored. The next pair differs only
  // in case and is accepted.
  type({u"secret", u"secreT2"});
  EXPECT_TRUE(ShowedBox(u"Invalid Password"));
  EXPECT_FALSE(GetPasswordInstalledBits().administrator);
  type({u"secret", u"SECRET"});
  type({u"wrong"});
  EXPECT_TRUE(ShowedBox(u"Invalid Password"));
  EXPECT_EQ(stored(), EncodePasswordCopy(u"SECRET", sizeof(PasswordField)));

  type({u"Secret", u""});
  // Escape at the question about clearing goes back to the prompt for a new password. Only the
  // Enter that ShowedBox presses confirms, and then the stored field is all zeros.
  Press({Key::kEscape});
  EXPECT_TRUE(machine.Shows(u"Create New Password"));
  Enter(u"");
  EXPECT_TRUE(ShowedBox(u"Clear Old Password"));
  EXPECT_EQ(stored(), Bytes(sizeof(PasswordField)));
}

TEST_F(TextSetup, TheBootOrderIsSteppedAndSavedFromTheKeyHelp) {
  // The options and their order are stored before Start, which enumerates them.
  for (const uint16_t number : {1, 2}) {
    const std::u16string name = OptionVariableName(OptionKind::kBoot, number);
    machine.SetVariable(GlobalVariable(name.c_str()),
                        LoadOption::Make(LoadOption::kActive, WideFormat(u"System %d", number),
                                         BuildFileDevicePath(nullptr, u"loader.efi"))
                            .Serialize());
  }
  // 16-bit numbers, low byte first: option 1, then option 2.
  machine.SetVariable(GlobalVariable(u"BootOrder"), Bytes{1, 0, 2, 0});
  Start();
  // Goes from tab to tab, and to the end of each page, because the options may stand below what
  // fits on the screen.
  for (int i = 0; i < 10 && !machine.Shows(u"[System 1]"); ++i) Press({Key::kRight, Key::kEnd});
  Select("Boot Option #1");
  // The cached order changes at once. The stored variable is checked only after the save below.
  Press({Key::kPlus, Key::kMinus});
  EXPECT_EQ(CachedOrder(BootOptions()), (std::vector<uint16_t>{2, 1}));

  const TextRect& key_help = CurrentLayout().key_help.area;
  // The line of the key help that saves and exits. A click on it asks the same question as F10.
  Point(key_help.column, key_help.row + 7, PointerEventKind::kClick);
  EXPECT_TRUE(machine.Shows(u"Save configuration and exit?"));
  Press({Key::kEnter});
  // The exit request ends RunLoop, so the firmware call that Start began has come back.
  EXPECT_TRUE(machine.Returned());
  EXPECT_EQ(machine.Variable(u"BootOrder"), (Bytes{2, 0, 1, 0}));
}

// '+' gives an option's place the number of the place before, even where that place is disabled.
TEST_F(TextSetup, PlusTakesTheDisabledPlaceBeforeTheOption) {
  for (const uint16_t number : {1, 2, 3}) {
    const std::u16string name = OptionVariableName(OptionKind::kBoot, number);
    machine.SetVariable(
        GlobalVariable(name.c_str()),
        LoadOption::Make(number == 2 ? 0 : LoadOption::kActive, WideFormat(u"System %d", number),
                         BuildFileDevicePath(nullptr, u"loader.efi"))
            .Serialize());
  }
  machine.SetVariable(GlobalVariable(u"BootOrder"), Bytes{1, 0, 2, 0, 3, 0});
  Start();
  for (int i = 0; i < 10 && !machine.Shows(u"[System 1]"); ++i) Press({Key::kRight, Key::kEnd});
  // The engine keeps BootOrder's disabled places at its end, but LegacyDevOrder's where they are: the same
  // rule serves both.
  const uint16_t disabled = BootOptions().disabled_marker();
  const std::vector<uint16_t> gap{1, disabled, 3};
  // Written into the cache directly, since the order that Start loads would not keep the gap in
  // the middle.
  ASSERT_EQ(LiveCache->Assign(VariableIndex::kBootOrder, ElementBytes(gap)), Status::kSuccess);
  Select("Boot Option #2");
  Press({Key::kPlus});  // A disabled place stays.
  EXPECT_EQ(CachedOrder(BootOptions()), (std::vector<uint16_t>{1, disabled, 3}));
  Select("Boot Option #3");
  // The third place takes the marker from the second, and nothing takes the 3 in return: the step
  // copies and does not swap.
  Press({Key::kPlus});
  EXPECT_EQ(CachedOrder(BootOptions()), (std::vector<uint16_t>{1, disabled, disabled}));
}

TEST_F(TextSetup, FollowsADriverThatChangesItsFormsInACallback) {
  const auto form = [&](std::u16string_view button) {
    // Gives the button number 1 in both versions of the form.
    last_question = 0;
    return BeginForm({0}).Add(kAction, Ask(button, 0, uefi::IfrQuestion::kCallback));
  };
  IfrBuilder first = form(u"Update");
  StartOn(first);
  int presses = 0;
  driver.on_callback = [&](sim::FormsDriver::Call call) {
    if (call.action != uefi::BrowserAction::kChanged) return Status::kSuccess;
    // The first press replaces the form, the second takes the whole package away. The page on show
    // is then gone, and the application must have moved to another one.
    ++presses == 1 ? driver.Publish(form(u"Withdraw").Finish()) : driver.Withdraw();
    return Status::kSuccess;
  };
  Press({Key::kEnter});
  EXPECT_EQ(Selected(), "Withdraw");
  Press({Key::kEnter});
  EXPECT_FALSE(machine.Shows(u"Withdraw"));
  EXPECT_NE(application->current_page(), nullptr);
}

// The text-mode setup applies the changes between its actions, not inside the driver's call.
TEST_F(TextSetup, ADriversChangeInsideItsCallbackWaitsForTheCallToEnd) {
  IfrBuilder first = BeginForm({0}).Add(kAction, Ask(u"Update", 0, uefi::IfrQuestion::kCallback));
  StartOn(first);
  // Starts as true so that the test also fails if the callback is never called.
  bool changed_inside = true;
  driver.on_callback = [&](sim::FormsDriver::Call call) {
    if (call.action != uefi::BrowserAction::kChanged) return Status::kSuccess;
    last_question = 0;
    IfrBuilder second = BeginForm({0}).Add(kAction, Ask(u"Updated", 0)).Add(kAction, Ask(u"Added", 0));
    driver.Publish(second.Finish());
    // Even an explicit request to apply the changes must do nothing while the driver is being
    // called. Question 2 exists only in the new form, so finding it here would show that the
    // records were already rebuilt under the running action.
    ApplyPackageNotifications();
    changed_inside = FindQuestion(DriverPage().index, 2) != nullptr;
    return Status::kSuccess;
  };
  Press({Key::kEnter});
  EXPECT_FALSE(changed_inside);
  EXPECT_TRUE(machine.Shows(u"Added")) << machine.console.Dump();
}

TEST_F(TextSetup, AMenuBarThatOverflowsMovesByBarPagesWithArrowsAtItsEnds) {
  Start(80, 24);
  // The board's titles fit in every language; one of a page of another maker's may not.
  const SetupPageRecord& last_tab = *GetPageRecord(MenuPages().back());
  // 43 characters, too long to share the 80 columns with the other tabs, so the bar is split into
  // pages.
  HiiSetStringAllLanguages(last_tab.hii_handle, last_tab.title,
                           u"A title that nearly fills the bar by itself");
  Show(MenuPages().front());
  const int bar_row = CurrentLayout().menu_bar.area.row;
  const std::u16string first = machine.console.Row(bar_row);
  // Rows come without trailing blanks, so the arrow can be looked for at the very end.
  EXPECT_TRUE(first.ends_with(u"►") && !first.contains(u"◄") && !first.contains(u"A title"))
      << machine.console.Dump();

  std::u16string row = first;
  // The left arrow marks a bar page that has others before it. The page reached is also the last
  // one, so it holds the long title and has no arrow to the right.
  for (int i = 0; i < 20 && !row.contains(u"◄"); ++i) {
    Press({Key::kRight});
    row = machine.console.Row(bar_row);
  }
  EXPECT_TRUE(row.contains(u"◄ ") && row.contains(u" A title that nearly fills") && !row.ends_with(u"►"))
      << machine.console.Dump();
  EXPECT_NE(row, first);

  // Goes on past the last tab, which leads round to the first, until the left arrow disappears.
  for (int i = 0; i < 20 && row.contains(u"◄"); ++i) {
    Press({Key::kRight});
    row = machine.console.Row(bar_row);
  }
  EXPECT_EQ(row, first);  // Round to the first page again.
}

TEST_F(TextSetup, ANewLanguageShowsAtOnce) {
  Start();
  for (int i = 0; i < 10 && !machine.Shows(u"System Language"); ++i) Press({Key::kRight});
  Select("System Language");
  // One step writes the variable and changes the prompts and the key help together, without
  // leaving the page or saving.
  Press({Key::kPlus});
  ASSERT_EQ(AsciiIn(machine.Variable(u"PlatformLang")), "fr-FR");
  EXPECT_TRUE(machine.Shows(u"Langue du système") && machine.Shows(u"Choisir une page"))
      << machine.console.Dump();
  EXPECT_FALSE(machine.Shows(u"System Language") || machine.Shows(u"Select a page"));

  Press({Key::kMinus});  // And back, before anything was saved.
  EXPECT_TRUE(machine.Shows(u"System Language") && machine.Shows(u"Select a page"));
}

TEST_F(TextSetup, TheRootPageShowsItsFixedItems) {
  Start();
  // Gives the root page the engine's own package, so that it can be shown like the others.
  GetPageRecord(kRootPage)->hii_handle = EngineHiiHandle;
  Show(kRootPage);
  // Up wraps from the first item to the last, and Enter raises its question. The item stays
  // highlighted behind the box, so Selected still finds it.
  Press({Key::kUp, Key::kEnter});
  EXPECT_EQ(Selected(), "Reset Without Saving");
  EXPECT_TRUE(machine.Shows(u"Abandon all Data"));
}

}  // namespace
}  // namespace foyer
