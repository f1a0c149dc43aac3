// Screen captures, settings profiles and the text export on a USB drive.
#include "engine/boot/setup_interface.h"
#include "engine/post/post_manager.h"
#include "frontend/bridge/page_switching.h"
#include "frontend/features/change_log.h"
#include "frontend/pages/page_frame.h"
#include "platform/support/bmp_format.h"
#include "platform/support/text.h"
#include "platform/uefi/text_input.h"
#include "tests/frontend/setup_test.h"
#include "tests/frontend/text_fit.h"
#include "tests/sim/volume.h"

namespace foyer::sim {
namespace {

using WithoutStick = SetupTest;

// F12 is pressed twice, yet a single Enter has to clear the way to the next row: the second press
// may not leave a message of its own behind.
TEST_F(WithoutStick, BothFeaturesSaySoAndSetupGoesOn) {
  machine.EnterSetup();
  machine.Press(Key::kF12);
  machine.Press(Key::kF12);
  EXPECT_SHOWS(u"Screen Capture Failed");
  machine.Press(Key::kEnter);
  machine.Open(u"Settings Profiles");
  EXPECT_SHOWS(u"Unable to launch O.C. Profile");
  machine.Press(Key::kEnter);
  EXPECT_EQ(machine.FocusedText(), u"Settings Profiles");
}

// The stick is the second volume, and the first of the USB ones.
class WithStick : public SetupTest {
 protected:
  // The volumes are members, so they exist before this body runs, and setup starts with both
  // attached.
  WithStick() { machine.EnterSetup(); }

  // The modifiers go with F2 alone. Plain F2 saves a profile, and with the left Control key the
  // same steps write the text export. The message about the result stays open for the caller to
  // check and close.
  void SaveAs(std::u16string_view name, uint32_t modifiers = 0) {
    machine.Press(Key::kF2, modifiers);
    machine.Type(name);
    machine.Press(Key::kEnter);
  }

  // In the stick's root; each leaves the page.
  void SaveProfile(std::u16string_view name) {
    machine.Open(u"Settings Profiles");
    SaveAs(name);
    machine.Press(Key::kEnter);
    // Escape asks whether to leave the page, and Enter agrees.
    Confirm(Key::kEscape);
  }
  // Expects the file in the folder that the page opens with, the stick's root, and leaves the page
  // as SaveProfile does.
  void LoadProfile(std::u16string_view file) {
    machine.Open(u"Settings Profiles");
    machine.Click(file);
    machine.Click(u"Yes");
    EXPECT_SHOWS(u"loaded successfully");
    machine.Press(Key::kEnter);
    Confirm(Key::kEscape);
  }

  // The order of these two matters: the disk takes the first number, which makes the stick the fs1
  // of the expected paths.
  Volume disk;
  Volume stick{{.bus = Volume::Bus::kUsb}};
};

TEST_F(WithStick, ACaptureIsTheScreenBeforeThePopup) {
  machine.OpenTab(u"Exit");
  // Copied before F12, since the list of drives then covers part of the screen.
  const std::vector<uefi::BltPixel> screen = machine.display.pixels();
  machine.Press(Key::kF12);
  EXPECT_SHOWS(u"fs1:\\ [USB 64 MB]");
  machine.Press(Key::kEnter);
  ASSERT_EQ(stick.List().size(), 1u);
  EXPECT_SHOWS(u"Image saved in fs1:\\" + stick.List()[0]);

  const Bytes file = *stick.Get(stick.List()[0]);
  // 1024 by 768 pixels of 4 bytes are 3145728 bytes, and the headers add 54.
  ASSERT_EQ(file.size(), 3145782u);
  const auto pixels =
      ReadArray<uefi::BltPixel>(ByteSpan(file).subspan(ReadAt<BmpHeader>(file)->pixel_offset));
  // The file holds its rows from the bottom up: the screen's row 0 is the file's row 767. The
  // first row that differs ends the test, which spares hundreds of further messages.
  for (size_t y = 0; y < 768; ++y)
    ASSERT_TRUE(std::ranges::equal(std::span(pixels).subspan((767 - y) * 1024, 1024),
                                   std::span(screen).subspan(y * 1024, 1024)))
        << y;
  EXPECT_EQ(stick.open_files(), 0);
}

TEST_F(WithStick, ACaptureDoesNotAnswerTheQuestionBeneath) {
  uint8_t answer = kNoButton;
  ShowAsMainPage(BlankPage().Add(Button(u"Ask", [&] {
    EXPECT_EQ(PostManager.ShowMessageBox(u"", u"Sure?", MessageBoxType::kYesNo, &answer), Status::kSuccess);
  })));
  // Enter on the button asks the question, F12 lists the drives, and the next two Enters save the
  // picture and close its message. The second F12 is called off with Escape. That makes one file,
  // and none of these keys may reach the question.
  for (const Key key : {Key::kEnter, Key::kF12, Key::kEnter, Key::kEnter, Key::kF12, Key::kEscape})
    machine.Press(key);
  EXPECT_EQ(stick.List().size(), 1u);
  EXPECT_SHOWS(u"Sure?");
  EXPECT_EQ(answer, kNoButton);
  machine.Click(u"No");
  EXPECT_EQ(answer, kSecondButton);
}

TEST_F(WithStick, AStickThatTakesNothingGivesAMessage) {
  // The changes add up from case to case, as nothing undoes them. Removing the stick therefore
  // comes last.
  const std::pair<Action, const char16_t*> cases[] = {
      {[this] { stick.options.capacity = 100; }, u"out of resources"},
      {[this] { stick.options.read_only = true; }, u"is not supported"},
      {[this] { stick.Remove(); }, u"is not supported"},
  };
  for (const auto& [spoil, message] : cases) {
    machine.Press(Key::kF12);
    // Happens while the list of drives is open, so the drive can still be chosen and it is the
    // saving that fails.
    spoil();
    machine.Press(Key::kEnter);
    EXPECT_SHOWS(message);
    machine.Press(Key::kEnter);
    EXPECT_EQ(machine.FocusedText(), u"System Language");
    // A failed capture may not leave a part of its file behind either.
    EXPECT_TRUE(stick.List().empty());
  }
}

TEST_F(WithStick, AProfileBringsTheSettingsBack) {
  stick.MakeFolder(u"saved");
  machine.Choose(u"Fast Boot", u"Disabled");
  machine.Open(u"Settings Profiles");
  machine.Click(u"saved");
  SaveAs(u"quiet");
  EXPECT_SHOWS(u"BIOS settings saved: fs1:\\saved\\quiet.CMO");
  machine.Press(Key::kEnter);
  machine.Screenshot("profile_page");
  Confirm(Key::kEscape);

  // Brings the defaults back, so that the Disabled found at the end can come only from the file.
  Confirm(Key::kF5);
  machine.Open(u"Settings Profiles");
  machine.Click(u"saved");
  machine.Click(u"quiet.CMO");
  machine.Click(u"Yes");
  EXPECT_SHOWS(u"loaded successfully");
  machine.Press(Key::kEnter);
  // Declining to leave keeps the page in the folder it was in; only the Escape after that leaves
  // it.
  machine.Press(Key::kEscape);
  machine.Click(u"No");
  EXPECT_SHOWS(u"File Path: fs1:\\saved\\");
  Confirm(Key::kEscape);
  machine.Select(u"Fast Boot");
  EXPECT_EQ(machine.ValueOf(u"Fast Boot"), u"Disabled");
}

TEST_F(WithStick, ADamagedProfileOrAPulledStickLeavesThePageOpen) {
  // These 64 bytes can be read but are no profile, which gives the first message. The stick is
  // then pulled, and the same row, still listed, gives the second.
  stick.Put(u"bad.CMO", Bytes(64, 1));
  machine.Open(u"Settings Profiles");
  for (const char16_t* message : {u"File has been damaged", u"failed to read the profile"}) {
    machine.Click(u"bad.CMO");
    machine.Click(u"Yes");
    EXPECT_SHOWS(message);
    machine.Press(Key::kEnter);
    // The second round finds the stick already gone and must not remove it again.
    if (stick.handle()) stick.Remove();
  }
  SaveAs(u"late");
  EXPECT_SHOWS(u"is not supported");
  machine.Press(Key::kEnter);
  EXPECT_EQ(FindTextFaults(), "");
  EXPECT_SHOWS(u"File Path:");
}

TEST_F(WithStick, EveryListNamesADriveAsItsPathsDo) {
  // Plugged in after setup has started. Its size differs from the first stick's 64 MB, so the two
  // rows can be told apart by more than their number.
  Volume second{{.bus = Volume::Bus::kUsb, .capacity = uint64_t{15} << 20}};
  machine.Open(u"Settings Profiles");
  EXPECT_SHOWS(u"File Path: fs1:\\");
  EXPECT_SHOWS(u"fs1:\\ [USB 64 MB]");
  machine.Click(u"fs2:\\ [USB 15 MB]");
  EXPECT_SHOWS(u"File Path: fs2:\\");
  SaveAs(u"second");
  EXPECT_SHOWS(u"BIOS settings saved: fs2:\\second.CMO");
  EXPECT_TRUE(second.Get(u"second.CMO"));
  machine.Press(Key::kEnter);
  Confirm(Key::kEscape);

  machine.Press(Key::kF12);
  for (const char16_t* drive : {u"fs1:\\ [USB 64 MB]", u"fs2:\\ [USB 15 MB]"}) EXPECT_SHOWS(drive);
  machine.Click(u"fs2:\\ [USB 15 MB]");
  EXPECT_SHOWS(u"Image saved in fs2:\\");
}

TEST_F(WithStick, AProfileCarriesTheWaitTuningAndFans) {
  // Returns a reference into the settings being edited, looked up anew at each call, so it serves
  // both to set the value and to check it.
  const auto cpu_fan_upper_temperature = [] -> uint8_t& {
    return SetupIfFindVariable(kFanSettingsVariable)->data()[offsetof(FanSettings, cpu.upper_temperature)];
  };
  machine.OpenTab(u"Boot");
  machine.Fill(u"Wait for a Key (seconds)", u"20");
  machine.OpenTab(u"Tuning");
  machine.Fill(u"Peak Power Limit (W)", u"111");
  cpu_fan_upper_temperature() = 63;
  SaveProfile(u"all");

  Confirm(Key::kF5);
  // Shows that the defaults really replaced the 63. Without this the check after loading would
  // prove nothing.
  ASSERT_EQ(cpu_fan_upper_temperature(), board::kFanHeaderDefaults.upper_temperature);
  LoadProfile(u"all.CMO");
  machine.OpenTab(u"Tuning");
  EXPECT_EQ(machine.ValueOf(u"Peak Power Limit (W)"), u"111");
  EXPECT_EQ(cpu_fan_upper_temperature(), 63);
  machine.OpenTab(u"Boot");
  EXPECT_EQ(machine.ValueOf(u"Wait for a Key (seconds)"), u"20");
}

// Values as a later firmware with wider ranges, or a hand, writes them. The board makes the file from the
// settings being edited, so they are put there first.
TEST_F(WithStick, AProfileLoadsOnlyValuesThatTheQuestionsTake) {
  // A refused value gives way to the board's own and is not moved to the nearest allowed one: a
  // peak of 255 becomes 88, although the row takes 111 in the test above.
  const struct {
    const char16_t* row;
    uint16_t board::TuningSettings::* field;
    uint16_t in_file;
    const char16_t* loaded;
  } cases[] = {
      {u"Sustained Power Limit (W)", &board::TuningSettings::sustained_watts, 30, u"65"},  // Below its range.
      {u"Peak Power Limit (W)", &board::TuningSettings::peak_watts, 255, u"88"},           // Above it.
      {u"Fixed Core Voltage (mV)", &board::TuningSettings::core_voltage, 1203, u"1200"},   // Off its steps.
      {u"Memory Speed", &board::TuningSettings::memory_speed, 3333, u"Auto"},              // No option's.
      {u"SoC Voltage", &board::TuningSettings::soc_voltage, 1050, u"1.05 V"},              // Allowed.
  };
  board::TuningSettings tuning = board::kTuning;
  // Differs from the board's Auto, so it is itself one of the two changes expected below.
  tuning.core_voltage_mode = board::VoltageMode::kManual;
  for (const auto& each : cases) tuning.*each.field = each.in_file;
  std::ranges::copy(AsBytes(tuning), SetupIfFindVariable(kOcSettingsVariable)->begin());
  SaveProfile(u"wider");
  Confirm(Key::kF5);

  LoadProfile(u"wider.CMO");
  machine.OpenTab(u"Tuning");
  for (const auto& each : cases) {
    machine.Select(each.row);
    EXPECT_EQ(machine.ValueOf(each.row), each.loaded) << ToUtf8(each.row);
  }

  machine.Press(Key::kF10);
  const std::vector<std::u16string> changes = CollectChangeLog();
  // Lists just the mode and the one allowed value; a refused value may not show up as a change.
  EXPECT_EQ(changes,
            (std::vector<std::u16string>{u"Core Voltage [Auto]->[Manual]", u"SoC Voltage [Auto]->[1.05 V]"}));
  machine.Click(u"Ok");
  ASSERT_TRUE(machine.WasReset());
  // Compares the whole stored structure, which also catches a refused value that no row or change
  // would show.
  board::TuningSettings saved = board::kTuning;
  saved.core_voltage_mode = board::VoltageMode::kManual;
  saved.soc_voltage = 1050;
  EXPECT_EQ(machine.Variable(kOcSettingsVariable.name), Bytes(std::from_range, AsBytes(saved)));
}

TEST_F(WithStick, AnExistingProfileIsReplacedOnlyWhenTheUserSaysSo) {
  const Bytes old(64, 7);
  stick.Put(u"quiet.CMO", old);
  machine.Open(u"Settings Profiles");
  // The name matches without regard to case, and the question names the file as the drive spells
  // it.
  SaveAs(u"QUIET");
  EXPECT_SHOWS(u"fs1:\\quiet.CMO already exists. Do you want to replace it?");
  machine.Click(u"No");
  EXPECT_EQ(stick.Get(u"quiet.CMO"), old);

  // It does not fit beside what the stick holds: the old one stays whole.
  stick.options.capacity = old.size() + 16;
  SaveAs(u"quiet");
  machine.Click(u"Yes");
  EXPECT_SHOWS(u"failed to save the profile");
  machine.Press(Key::kEnter);
  EXPECT_EQ(stick.Get(u"quiet.CMO"), old);

  stick.options.capacity = 1 << 20;
  SaveAs(u"quiet");
  machine.Click(u"Yes");
  EXPECT_SHOWS(u"BIOS settings saved: fs1:\\quiet.CMO");
  machine.Press(Key::kEnter);
  EXPECT_NE(stick.Get(u"quiet.CMO"), old);
  // One name in the list means that replacing leaves no second file, such as a temporary copy, on
  // the stick.
  EXPECT_EQ(stick.List(), std::vector<std::u16string>{u"quiet.CMO"});
  EXPECT_EQ(stick.open_files(), 0);
}

TEST_F(WithStick, ANameThatTheDriveWouldNotKeepIsRefusedBeforeAnythingIsWritten) {
  machine.Open(u"Settings Profiles");
  for (const char16_t* name :
       {u"   ", u"...", u" . ", u"a?b", u"a\\b", u"a/b", u"a:b", u"a*b", u"a\"b", u"a<b", u"a>b", u"a|b"}) {
    // Goes through both ways of saving, the profile and the text export, as each takes a name from
    // the user.
    for (const uint32_t modifiers : {0u, uint32_t{uefi::kLeftControl}}) {
      SaveAs(name, modifiers);
      EXPECT_SHOWS(u"A file name cannot be only blanks or dots") << ToUtf8(name);
      machine.Press(Key::kEnter);
      EXPECT_TRUE(stick.List().empty()) << ToUtf8(name);
    }
  }
  // Blanks around a name are dropped and the one within it is kept.
  SaveAs(u"  two words  ");
  EXPECT_SHOWS(u"BIOS settings saved: fs1:\\two words.CMO");
  EXPECT_TRUE(stick.Get(u"two words.CMO"));
}

TEST_F(WithStick, TheExportListsTheSettingsInSight) {
  machine.Open(u"Settings Profiles");
  SaveAs(u"abc", uefi::kLeftControl);
  const std::u16string text = TextIn(stick.Get(u"abc_setting.txt").value());
  // The text begins with a byte order mark and a bracketed heading that starts with 20.
  EXPECT_TRUE(text.starts_with(u"\uFEFF[20"));
  for (const char16_t* line :
       {u"]\r\nFast Boot [Enabled]\r\n", u"Core Multiplier [Auto]", u"Peak Power Limit (W) [88]"})
    EXPECT_TRUE(text.contains(line)) << ToUtf8(line);
  EXPECT_FALSE(text.contains(u"Base Clock"));
}

}  // namespace
}  // namespace foyer::sim
