/*
 * Exercises the windows that open over a page or in its place: a driver's edit box, the language
 * list, the date and time popup, and the menus that start a boot option. The fixtures set the
 * clock or store boot options first, since the popups take their contents from there. Each test
 * then works with keys and clicks, and checks both what is on the screen and what remains behind
 * it: the caller's buffer, the clock, the variables or the list of started programs. One test puts
 * a probe between the main loop and the toolkit's host to see when a page change is really made.
 */
#include <map>

#include "engine/core/front_end.h"
#include "engine/forms/hii_strings.h"
#include "frontend/bridge/page_switching.h"
#include "frontend/dialogs/boot_menu.h"
#include "frontend/dialogs/date_time_popup.h"
#include "frontend/features/boot_entries.h"
#include "frontend/pages/start_page.h"
#include "platform/setup/boot_variables.h"
#include "platform/support/scoped_value.h"
#include "platform/support/services.h"
#include "platform/support/text.h"
#include "tests/frontend/setup_test.h"
#include "tests/sim/images.h"
#include "tests/sim/runtime_services.h"
#include "tests/sim/volume.h"
#include "toolkit/runtime/focus_manager.h"
#include "toolkit/runtime/front_end_calls.h"

namespace foyer::sim {
namespace {

using Popups = SetupTest;

TEST_F(Popups, ADriversEditBoxChangesItsTextOnlyOnOk) {
  machine.EnterSetup();
  // Six places: three letters and room for more. The box is told of five, which keeps the last one
  // for the terminating zero.
  std::vector<char16_t> text{u'a', u'b', u'c', 0, 0, 0};
  const auto edit = [&] {
    // The box works on the caller's buffer, so the buffer is declared outside this lambda and
    // lives until the box is closed.
    machine.Run([&] { TheFrontEnd().ShowEditBox(nullptr, 0, 0, text.data(), text.size() - 1); });
  };
  edit();
  EXPECT_SHOWS(u"Edit Box");
  machine.Type(u"x");
  machine.Click(u"Cancel");
  EXPECT_TRUE(machine.Returned());
  EXPECT_EQ(std::u16string(text.data()), u"abc");

  edit();
  // The backspace makes "ab" of "abc". Of the five characters typed next just three fit into the
  // limit of five, which gives "ab 12".
  machine.Type(u"\b 1234");
  machine.Click(u"Ok");
  EXPECT_EQ(std::u16string(text.data()), u"ab 12");
  EXPECT_HIDES(u"Edit Box");
}

// A fixed place on the screen, so it has to follow if the header is laid out anew.
Point LanguageButton() { return {540, 57}; }

TEST_F(Popups, ALanguageTakesEffectAndIsStoredAtOnce) {
  const uefi::Time sunday{.year = 2026, .month = 1, .day = 4, .hour = 12};
  machine.EnterSetup();
  EXPECT_EQ(Runtime().SetTime(&sunday), Status::kSuccess);
  machine.Wait(200ms);
  EXPECT_SHOWS(u"Sunday");
  machine.Click(LanguageButton());
  EXPECT_SHOWS(u"Deutsch");
  // A click beside the list closes it and leaves the language alone.
  machine.Click(Point{100, 600});
  EXPECT_HIDES(u"Deutsch");

  machine.Click(LanguageButton());
  machine.Click(u"Deutsch");
  EXPECT_SHOWS(u"Systemsprache");
  machine.Wait(200ms);
  EXPECT_SHOWS(u"Sonntag");  // The header's clock too.
  // Nothing was saved with F10 before this: the choice itself stores the variable.
  EXPECT_EQ(AsciiIn(machine.Variable(u"PlatformLang")), "de-DE");

  // The list opens on the current language, and Spanish is the next.
  machine.Click(LanguageButton());
  machine.Press(Key::kDown);
  machine.Press(Key::kEnter);
  EXPECT_EQ(AsciiIn(machine.Variable(u"PlatformLang")), "es-ES");
}

// Stands between the main loop and the host of setup, and notes each page change that a pass of the loop
// makes in ShowRequestedPage.
class PageRequestProbe final : public ToolkitHost {
 public:
  // Equality compares the three fields, so a test can state the whole list of expected changes at
  // once.
  struct Change {
    bool from_overlay;  // What was on top when the handler that asked for the page had returned.
    bool to_main_page;
    std::string language;  // The language by then.
    bool operator==(const Change&) const = default;
  };

  explicit PageRequestProbe(ToolkitHost& setup) : setup_(setup) {}

  void ShowRequestedPage() override {
    // The top node is read before the call and again after it, and a change is noted when the two
    // differ. The language is read after the call, so it is the one in force when the new page is
    // up.
    const NodeRef before = LastShownNode();
    const bool from_overlay = before && before->overlay;
    setup_.ShowRequestedPage();
    if (LastShownNode().get() != before.get())
      changes.push_back({from_overlay, LastShownNode() == MainPage(), PlatformLangCache});
  }
  // This call and those below go on to the real host unchanged, so setup behaves as it does
  // without the probe.
  void ShowNotice(StringId title, StringId text, CWidget& source) override {
    setup_.ShowNotice(title, text, source);
  }
  void OskShow(OskMode mode) override { setup_.OskShow(mode); }
  void OskHide() override { setup_.OskHide(); }
  bool OskHoldsPress() override { return setup_.OskHoldsPress(); }

  std::vector<Change> changes;

 private:
  ToolkitHost& setup_;
};

TEST_F(Popups, AChosenLanguageLeavesItsListInPlaceUntilTheMainLoopShowsTheMainPage) {
  machine.EnterSetup();
  machine.Click(LanguageButton());
  EXPECT_SHOWS(u"Español");
  // The widget that had the focus on the main page before the list opened. The same one, not just
  // an equal one, must have it again at the end.
  const CView* focus = MainPage()->last_focus();
  ASSERT_TRUE(focus);
  ASSERT_TRUE(InstalledToolkitHost);
  PageRequestProbe probe(*InstalledToolkitHost);
  // Declared after the probe and so ended before it, while the probe still exists.
  const ScopedValue installed(InstalledToolkitHost, &probe);

  machine.Click(u"Deutsch");
  // Exactly one change: the list was still on top when the loop took up the request, the main page
  // replaced it, and the language was German by then.
  EXPECT_EQ(probe.changes, (std::vector<PageRequestProbe::Change>{{true, true, "de-DE"}}));
  EXPECT_HIDES(u"Español");
  EXPECT_SHOWS(u"Systemsprache");
  EXPECT_EQ(GetFocusManager().Find(FocusKind::kCurrent), focus);

  // The request was carried out once: the list opened again stays.
  machine.Click(LanguageButton());
  machine.Wait(200ms);
  EXPECT_SHOWS(u"Español");
  EXPECT_EQ(probe.changes.size(), 1u);
}

class DateTime : public SetupTest {
 protected:
  DateTime() {
    machine.EnterSetup();
    const uefi::Time leap_day{.year = 2028, .month = 2, .day = 29, .hour = 10, .minute = 20, .second = 30};
    // The clock is set before the popup opens, so the popup starts from the leap day.
    EXPECT_EQ(Runtime().SetTime(&leap_day), Status::kSuccess);
    OpenDateTimePopup();
    machine.Wait(100ms);  // Until it is drawn: keys that come before answer nothing in it.
  }

  // Seconds are left out because they run on while a test works.
  static std::vector<int> Clock() {
    uefi::Time now{};
    EXPECT_EQ(Runtime().GetTime(&now, nullptr), Status::kSuccess);
    return {now.year, now.month, now.day, now.hour, now.minute};
  }
};

TEST_F(DateTime, FollowsTheClockUntilAnEditAndCancelChangesNothing) {
  // The clock began at 30 seconds, so the field must have moved on by about 15. Two values are
  // accepted, for the popup may be a moment behind.
  machine.Wait(15500ms);
  machine.Type(u"7");
  const std::vector<ShownText> texts = ShownTexts();
  // The seconds are the third text from the end of what is shown.
  const std::u16string second = texts[texts.size() - 3].text;
  EXPECT_TRUE(second == u"44" || second == u"45") << machine.DescribeScreen();
  // The edit stopped the popup from following the clock, so five more seconds change nothing in
  // it.
  machine.Wait(5s);
  EXPECT_EQ(ShownTexts()[texts.size() - 3].text, second);
  machine.Click(u"Cancel");
  // The typed 7 was dropped. The real clock has run about 21 seconds from 10:20:30, so it is still
  // in the same minute.
  EXPECT_EQ(Clock(), (std::vector{2028, 2, 29, 10, 20}));
}

TEST_F(DateTime, SavesOnlyDaysThatExist) {
  // The first field is the month, and Right goes on to the day, the year and the hour. 30 February
  // is refused.
  machine.Press(Key::kRight);
  machine.Type(u"30\r");
  EXPECT_SHOWS(u"Invalid Input Range");
  machine.Press(Key::kEnter);
  machine.Press(Key::kRight);
  // The year is brought down to 2097 when the focus leaves it. That is no leap year, so the day
  // ends up as 28 although the popup opened on the 29th.
  machine.Type(u"2999");
  machine.Press(Key::kRight);
  EXPECT_SHOWS(u"2097");
  machine.Type(u"23");
  machine.Click(u"Save");
  EXPECT_EQ(Clock(), (std::vector{2097, 2, 28, 23, 20}));
  EXPECT_HIDES(u"System Date & Time setting");
}

// Four options whose programs return at once. The second is disabled and the third hidden.
class BootPopups : public SetupTest {
 protected:
  BootPopups() {
    const std::pair<std::u16string, uint32_t> options[] = {
        {u"First", LoadOption::kActive},
        {u"Second", 0},
        {u"Third", LoadOption::kActive | LoadOption::kHidden},
        {u"Fourth", LoadOption::kActive}};
    // Numbers count from 1, giving Boot0001 to Boot0004 in the order of the table; the boot order
    // below lists the same four.
    for (uint16_t number = 1; const auto& [name, attributes] : options) {
      // The program is registered under the option's own name, so a test can read from
      // StartedPrograms which option ran.
      disk.Put(name,
               RegisterProgram(ToUtf8(name), [](Handle, uefi::SystemTable*) { return Status::kSuccess; }));
      const LoadOption option =
          LoadOption::Make(attributes, name, BuildFileDevicePath(disk.handle(), u"\\" + name));
      machine.SetVariable(GlobalVariable(OptionVariableName(OptionKind::kBoot, number++).c_str()),
                          option.Serialize());
    }
    machine.SetVariable(kBootOrderVariable, ElementBytes(std::vector<uint16_t>{1, 2, 3, 4}));
    machine.EnterSetup();
  }

  Volume disk;
};

TEST_F(BootPopups, TheMenuListsWhatIsEnabledAndComesBackFromABoot) {
  ShowBootMenu();
  machine.Wait(100ms);
  EXPECT_HIDES(u"Second");
  EXPECT_HIDES(u"Third");
  machine.Click(u"Fourth");
  EXPECT_EQ(StartedPrograms.back(), "Fourth");
  EXPECT_HIDES(u"Fourth");
  // The program returned at once, so the menu is gone and the main page has the focus again.
  EXPECT_EQ(machine.FocusedText(), u"System Language");
}

TEST_F(BootPopups, ADraggedOrderIsStoredOnOkAndTheBbsMenuFollowsIt) {
  ShowStartPage();
  machine.Wait(100ms);
  machine.Click(u"Boot Order");
  const std::vector<uint16_t> before = StoredBootOrder();
  const Point from = CentreOf(FindShownText(u"First").value().area);
  machine.MoveTo(from);
  machine.tablet.Press();
  // Four moves with the button held, 10, 30, 50 and 70 pixels below the start, carry the first
  // entry down by one place.
  for (int distance = 10; distance <= 70; distance += 20) machine.MoveTo(from + Point{0, distance});
  machine.tablet.Release();
  machine.Wait(1s);

  // Leaving asks first. Cancel must not store the new order; the second try confirms it.
  machine.Press(Key::kEscape);
  machine.Click(u"Cancel");
  EXPECT_EQ(StoredBootOrder(), before);
  Confirm(Key::kEscape);
  std::vector<uint16_t> swapped = before;
  // A drag by one place swaps the first two numbers and leaves the others where they were.
  std::swap(swapped[0], swapped[1]);
  EXPECT_EQ(StoredBootOrder(), swapped);

  machine.Click(u"BBS");
  EXPECT_HIDES(u"Third");
  machine.Click(u"First");
  EXPECT_EQ(StartedPrograms.back(), "First");
  Confirm(Key::kEscape);
  EXPECT_SHOWS(u"Shell");
}

// Only "Boot" and four upper-case digits name an option. A name in another spelling is nobody's: it is
// neither listed nor put in the order, and it stays as it is.
TEST_F(Popups, OnlyTheStandardSpellingOfANameIsABootOption) {
  for (const char16_t* name : {u"Boot0000", u"boot000b", u"Boot000C", u"BOOT000D"}) {
    // The description equals the variable's name, so the menu shows which spellings were accepted.
    const LoadOption option = LoadOption::Make(LoadOption::kActive, name, BuildFileDevicePath(nullptr, name));
    machine.SetVariable(GlobalVariable(name), option.Serialize());
  }
  // The order names all four numbers. Boot000B and Boot000D do not exist in that spelling, so
  // those two entries lead to no option.
  machine.SetVariable(kBootOrderVariable, ElementBytes(std::vector<uint16_t>{0x0, 0xB, 0xC, 0xD}));
  machine.PowerOn();
  machine.Press(Key::kF8);
  ASSERT_TRUE(machine.WaitUntil([this] { return machine.Shows(u"Boot000C"); }));
  EXPECT_SHOWS(u"Boot0000");
  EXPECT_HIDES(u"boot000b");
  EXPECT_HIDES(u"BOOT000D");

  machine.Click(u"Enter Setup");
  // Changes a setting, so that F10 has something to save.
  machine.Choose(u"Fast Boot", u"Disabled");
  machine.Press(Key::kF10);
  machine.Click(u"Ok");
  ASSERT_TRUE(machine.WasReset());
  // Saving drops 0xB and 0xD from the order, but the two variables with the other spelling are not
  // deleted.
  EXPECT_EQ(StoredBootOrder(), (std::vector<uint16_t>{0x0, 0xC}));
  EXPECT_FALSE(machine.Variable(u"boot000b").empty());
  EXPECT_FALSE(machine.Variable(u"BOOT000D").empty());
}

// An operating system stores its variables non-volatile and with runtime access, which the firmware's own
// records for boot services do not match: the chosen program was told of a mark and an option that it left.
TEST_F(Popups, TheChosenProgramSeesTheMarkAndTheOptionOfThisBoot) {
  struct Seen {
    uint32_t attributes = 0;
    Bytes value;
  };
  // Static, so that the lambda needs no capture and the program can still write here should it run
  // after the test body has ended.
  static std::map<std::u16string, Seen> seen;
  const auto see = [](const VariableName& variable) {
    Seen& it = seen[variable.name];
    // A variable that does not exist is noted as an empty value, which the comparisons below would
    // reject.
    it.value = Bytes(std::from_range, GetVariableAlloc(variable, &it.attributes).value_or({}));
  };
  Volume& disk = *new Volume;  // The firmware keeps it.
  disk.Put(u"Probe", RegisterProgram("Probe", [see](Handle, uefi::SystemTable*) {
             see(kBbsPopupCalledVariable);
             see(kBootCurrentVariable);
             return Status::kSuccess;
           }));
  const LoadOption option =
      LoadOption::Make(LoadOption::kActive, u"Probe", BuildFileDevicePath(disk.handle(), u"\\Probe"));
  machine.SetVariable(GlobalVariable(u"Boot0003"), option.Serialize());
  machine.SetVariable(kBootOrderVariable, AsBytes(uint16_t{3}));
  // What an earlier boot left: no choice made, and option 7 as the current one. The program must
  // see neither.
  machine.SetVariable(kBbsPopupCalledVariable, AsBytes(uint32_t{0}));
  machine.SetVariable(kBootCurrentVariable, AsBytes(uint16_t{7}));

  machine.PowerOn();
  machine.Press(Key::kF8);
  ASSERT_TRUE(machine.WaitUntil([this] { return machine.Shows(u"Probe"); }));
  machine.Click(u"Probe");
  ASSERT_TRUE(std::ranges::contains(StartedPrograms, "Probe"));
  EXPECT_EQ(seen[kBbsPopupCalledVariable.name].value, Bytes(std::from_range, AsBytes(kBootMenuChoiceMade)));
  // The attributes matter as much as the value. UEFI refuses to rewrite a variable with other
  // attributes, so the old record has to be deleted before the firmware's own can be stored.
  EXPECT_EQ(seen[kBbsPopupCalledVariable.name].attributes, uefi::kVariableBootService);
  // Option 3 as a 16-bit number, low byte first.
  EXPECT_EQ(seen[kBootCurrentVariable.name].value, (Bytes{3, 0}));
  EXPECT_EQ(seen[kBootCurrentVariable.name].attributes, uefi::kVariableBootService | uefi::kVariableRuntime);
  // The program has returned, and the record of the current option must be gone with it.
  EXPECT_FALSE(FindVariable(kBootCurrentVariable.name, &kBootCurrentVariable.vendor));
}

TEST_F(Popups, WithoutBootOptionsTheMenuSaysSo) {
  machine.EnterSetup();
  // This test stores no options, unlike those of the fixture above, so the menu has nothing to
  // list.
  machine.Run(ShowBootMenu);
  EXPECT_SHOWS(u"The system cannot find any bootable devices.");
}

TEST(BootDeviceClass, ComesFromTheFirstNode) {
  // Makes an option whose path is a single legacy node of the given type.
  const auto legacy = [](uefi::BbsDeviceType type) {
    return ClassOf(LoadOption::Make(LoadOption::kActive, u"", DevicePath().Append(uefi::BbsNode{type})));
  };
  EXPECT_EQ(legacy(uefi::BbsDeviceType::kUsb), BootDeviceClass::kUsb);
  // A type without a class of its own counts as a disk, and so does the empty path at the end,
  // which has no first node to go by.
  EXPECT_EQ(legacy(uefi::BbsDeviceType::kNetwork), BootDeviceClass::kDisk);
  EXPECT_EQ(ClassOf(LoadOption::Make(LoadOption::kActive, u"",
                                     DevicePath().Append(DevicePathNode{uefi::kCdRomNode}))),
            BootDeviceClass::kOptical);
  EXPECT_EQ(ClassOf(LoadOption::Make(LoadOption::kActive, u"", DevicePath())), BootDeviceClass::kDisk);
}

}  // namespace
}  // namespace foyer::sim
