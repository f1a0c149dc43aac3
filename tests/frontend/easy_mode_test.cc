/*
 * Works the easy mode with mouse and keys and compares the screen, the values in setup's live
 * cache and the variables that a save writes. Boot options are numbered from 1 in the order in
 * which they are added, and the expected orders use those numbers. A dragged order or a new
 * profile is stored once F10 is confirmed. Some tests withdraw a protocol or replace one of its
 * functions, to act as a board that lacks it or answers differently.
 */
#include "frontend/pages/easy_mode.h"

#include "engine/boot/boot_options.h"
#include "engine/data/variable_cache.h"
#include "engine/forms/hii_strings.h"
#include "frontend/features/board_info.h"
#include "frontend/features/change_log.h"
#include "platform/protocols/hardware_monitor.h"
#include "platform/protocols/system_information.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"
#include "strings/easy_mode.h"
#include "tests/frontend/easy_test.h"
#include "tests/frontend/text_fit.h"

namespace foyer::sim {
namespace {

using Order = std::vector<uint16_t>;

class EasyMode : public EasyTest {
 protected:
  // The full stop ends the number, so a search for "System 1." cannot match the row of System 12.
  // Option i gets boot number i.
  void AddNumberedOptions(int count) {
    std::vector<NamedOption> options;
    for (int i = 1; i <= count; ++i) options.push_back({.description = WideFormat(u"System %d.", i)});
    AddBootOptions(options);
  }

  // Both texts must be in sight. The dragged item takes the target's place and pushes the rest
  // down: 3 onto 1 turns 1, 2, 3 into 3, 1, 2.
  void DragOnto(std::u16string_view item, std::u16string_view target) {
    Drag(PlaceOf(item), PlaceOf(target));
  }
  static Order CachedOrder() { return ReadArray<uint16_t>(LiveCache->Value(VariableIndex::kBootOrder)); }

  template <class Protocol>
  static void Withdraw() {
    EXPECT_EQ(UninstallProtocol<Protocol>(LocateHandles(Protocol::kGuid).at(0), LocateProtocol<Protocol>()),
              Status::kSuccess);
  }
};

TEST_F(EasyMode, F7GoesBothWaysAndTheReadingsAreLive) {
  EnterEasyMode();
  for (const char16_t* text :
       {u"BIOS Ver.", u"DIMM_A1: ", u"SATA6G_1: ", u"°C", u" RPM", u"VY System Tuning"})
    EXPECT_SHOWS(text);
  // Esc does not leave the easy mode; F7 does.
  machine.Press(Key::kEscape);
  EXPECT_TRUE(IsVyModeShown());

  // Withdrawn while the page is open, and two seconds give it time to read again. Speeds and
  // temperatures must then disappear instead of staying at their last values.
  Withdraw<HwMonitorReadProtocol>();
  machine.Wait(2s);
  EXPECT_HIDES(u" RPM");
  EXPECT_HIDES(u"°C");

  machine.Press(Key::kF7);
  EXPECT_SHOWS(u"Hardware Monitor");
}

TEST_F(EasyMode, SetupCanStartThereAndLeaveOutTheDrives) {
  machine.StartBoard();
  Bytes setup = machine.Variable(u"Setup");
  setup.at(std::to_underlying(SetupByte::kStartInEasyMode)) = 1;
  setup.at(std::to_underlying(SetupByte::kHideStorageList)) = 1;
  machine.SetVariable(kSetupVariable, setup, uefi::kVariableNonVolatile | uefi::kVariableBootService);
  machine.PowerOn();
  machine.Press(Key::kDelete);
  ASSERT_TRUE(machine.WaitUntil(IsVyModeShown));
  // Gives the page time to draw; otherwise the drive could be missing merely because nothing is
  // there yet. The section's title must stay.
  machine.Wait(100ms);
  EXPECT_SHOWS(u"SATA Information");
  EXPECT_HIDES(u"SATA6G_1");
}

TEST_F(EasyMode, ADraggedOrderIsSavedAroundTheOptionsWithoutARow) {
  // They become options 1 to 4. Option 2 is not active and 4 is hidden, so neither gets a row.
  AddBootOptions({{.description = u"First"},
                  {.attributes = 0, .description = u"Switched off"},
                  {.description = u"Second"},
                  {.attributes = LoadOption::kActive | LoadOption::kHidden, .description = u"Secret"}});
  machine.EnterSetup();
  // POST has moved the disabled place behind the others.
  EXPECT_EQ(LiveCache->Assign(VariableIndex::kBootOrder,
                              ElementBytes(Order{1, BootOptions().disabled_marker(), 3, 4})),
            Status::kSuccess);
  machine.Press(Key::kF7);
  EXPECT_HIDES(u"Switched off");
  EXPECT_HIDES(u"Secret");
  DragOnto(u"Second", u"First");
  Confirm(Key::kF10);
  // The visible options 1 and 3 trade the first and third places, and the others stay: 1, marker,
  // 3, 4 becomes 3, marker, 1, 4. The save writes the marker as option 2 again.
  EXPECT_EQ(StoredBootOrder(), (Order{3, 2, 1, 4}));
  EXPECT_TRUE(machine.WasReset());
}

TEST_F(EasyMode, ADraggedOrderIsListedBeforeTheSave) {
  AddNumberedOptions(3);
  EnterEasyMode();
  DragOnto(u"System 3.", u"System 1.");
  machine.Press(Key::kF10);
  EXPECT_HIDES(u"You have not made any changes");
  // The list compares place by place. 1, 2, 3 became 3, 1, 2, so the third place changes from
  // System 3 to System 2 although that row was not dragged.
  EXPECT_SHOWS(u"Boot Option #1 [System 1.]->[System 3.]");
  EXPECT_SHOWS(u"Boot Option #3 [System 3.]->[System 2.]");
  machine.Click(u"Ok");
  EXPECT_EQ(StoredBootOrder(), (Order{3, 1, 2}));
}

TEST_F(EasyMode, TwelveOptionsFitTheEnlargedList) {
  AddNumberedOptions(12);
  EnterEasyMode();
  DragOnto(u"System 2.", u"System 1.");
  machine.Click(u"Switch all");
  EXPECT_HIDES(u"VY System Tuning");
  // Row 12 must be in sight without scrolling, because the drag finds it by its shown text. The
  // order is already 2, 1, 3 and so on, so dropping 12 on 2 puts it first.
  DragOnto(u"System 12.", u"System 2.");
  machine.Screenshot("easy_mode_all_boot_options");
  Confirm(Key::kF10);
  EXPECT_EQ(StoredBootOrder(), (Order{12, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(EasyMode, ADraggedOrderDoesNotComeBackAfterItWasDropped) {
  AddNumberedOptions(3);
  EnterEasyMode();
  DragOnto(u"System 3.", u"System 1.");
  // Leaving with F7 hands the dragged order to the cache, and the confirmed F2 drops it from
  // there. A smaller y is higher on the screen.
  machine.Press(Key::kF7);
  EXPECT_EQ(CachedOrder(), (Order{3, 1, 2}));
  Confirm(Key::kF2);
  machine.Press(Key::kF7);
  EXPECT_LT(PlaceOf(u"System 1.").y, PlaceOf(u"System 3.").y);

  // No F7 follows this drag, so the page itself still holds it when F5 is confirmed. The save must
  // not bring it back.
  DragOnto(u"System 2.", u"System 1.");
  Confirm(Key::kF5);
  Confirm(Key::kF10);
  EXPECT_EQ(StoredBootOrder(), (Order{1, 2, 3}));
}

TEST_F(EasyMode, ProfilesCycleAndReachTheSettingsOnlyWithASave) {
  EnterEasyMode();
  for (const char16_t* profile : {u"Normal", u"ZEVO Optimal", u"Power Saving"}) machine.Click(profile);
  Chipset.cpuid[0x80000001] = {.eax = 0x800F82};  // One that cannot save power.
  // Power Saving is now passed over: the first Enter goes to ZEVO Optimal, the second straight to
  // Normal. The left arrow skips it too.
  machine.Press(Key::kEnter);
  machine.Press(Key::kEnter);
  EXPECT_SHOWS(u"Normal");
  machine.Click(PlaceOf(u"Normal") - Point{108, 0});  // The arrow on its left.
  EXPECT_SHOWS(u"ZEVO Optimal");
  // Stored as a number: 0 is Power Saving, 1 Normal and 2 ZEVO Optimal. It stays 1 until F10 is
  // confirmed.
  EXPECT_EQ(Stored(SetupByte::kPerformanceProfile), 1);
  Confirm(Key::kF10);
  EXPECT_EQ(Stored(SetupByte::kPerformanceProfile), 2);
}

TEST_F(EasyMode, PlusAndMinusStepTheProfileBothWays) {
  EnterEasyMode();
  for (int step = 0; step < 12 && machine.FocusedText() != u"Normal"; ++step) machine.Press(Key::kRight);
  ASSERT_EQ(machine.FocusedText(), u"Normal");
  for (const auto& [key, profile] : {std::pair{u"+", u"ZEVO Optimal"},
                                     {u"+", u"Power Saving"},
                                     {u"-", u"ZEVO Optimal"},
                                     {u"-", u"Normal"},
                                     {u"-", u"Power Saving"}}) {
    machine.Type(key);
    EXPECT_EQ(machine.FocusedText(), profile) << "after " << ToUtf8(key);
  }
  Confirm(Key::kF10);
  EXPECT_EQ(Stored(SetupByte::kPerformanceProfile), 0);
}

// The profile is kept by a question that no page shows. The panel's own texts name it, in the list and in
// the log that the save leaves, beside the settings that the profile brings and those changed elsewhere.
struct ProfileChange {
  const char* name;
  int steps;  // Of the panel's next button, from Normal.
  std::vector<std::u16string> lines;

  friend void PrintTo(const ProfileChange& change, std::ostream* out) { *out << change.name; }
};
class ProfileChanges : public EasyTest,
                       public testing::WithParamInterface<std::tuple<ProfileChange, bool>> {};

TEST_P(ProfileChanges, AreListedByThePanelsOwnTexts) {
  const auto& [change, with_other_change] = GetParam();
  std::vector<std::u16string> expected = change.lines;
  machine.EnterSetup();
  if (with_other_change) {
    machine.Choose(u"Fast Boot", u"Disabled");
    expected.push_back(u"Fast Boot [Enabled]->[Disabled]");
  }
  machine.Press(Key::kF7);
  // Taken once, before the first click: afterwards the panel no longer says Normal and the lookup
  // would fail.
  const Point next = PlaceOf(u"Normal") + Point{108, 0};
  for (int step = 0; step < change.steps; ++step) machine.Click(next);
  machine.Press(Key::kF10);

  std::vector<std::u16string> listed = CollectChangeLog();
  // Sorting leaves the order of the lines open, while comparing whole lists still catches a line
  // too many.
  std::ranges::sort(listed);
  std::ranges::sort(expected);
  EXPECT_EQ(listed, expected) << machine.DescribeScreen();
  for (const std::u16string& line : expected) EXPECT_SHOWS(line);
  if (expected.empty()) EXPECT_SHOWS(u"You have not made any changes");
  machine.Click(u"Ok");
  ASSERT_TRUE(machine.WasReset());
  std::vector<std::u16string> logged = ReadStoredChangeLog();
  if (!logged.empty()) logged.erase(logged.begin());  // The time stamp.
  std::ranges::sort(logged);
  EXPECT_EQ(logged, expected);
}

INSTANTIATE_TEST_SUITE_P(
    , ProfileChanges,
    testing::Combine(testing::Values(ProfileChange{"Optimal",
                                                   1,
                                                   {u"VY System Tuning [Normal]->[ZEVO Optimal]",
                                                    u"All-Core Boost [Disabled]->[Enabled]"}},
                                     ProfileChange{"PowerSaving",
                                                   2,
                                                   {u"VY System Tuning [Normal]->[Power Saving]",
                                                    u"Power Saving [Disabled]->[Enabled]"}},
                                     ProfileChange{"BackToNormal", 3, {}}),
                     testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<ProfileChange, bool>>& info) {
      // Gives names such as OptimalWithFastBoot, unique among the six cases as GoogleTest
      // requires.
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "WithFastBoot" : "Alone");
    });

TEST_F(EasyMode, TheMemoryProfileIsTheBoards) {
  EnterEasyMode();
  auto* profiles = LocateProtocol<MemoryProfileProtocol>();
  machine.Type(u"-");  // The selector has the focus first.
  EXPECT_SHOWS(u"Profile#2");
  // The protocol counts from 0, so Profile#2 is its number 1.
  EXPECT_EQ(profiles->GetCurrent(profiles), 1);
  EXPECT_SHOWS(profiles->profile_name);

  machine.Press(Key::kF7);
  // Withdrawn while the other mode is shown, so the easy mode must notice the loss when it opens
  // again.
  Withdraw<MemoryProfileProtocol>();
  machine.Press(Key::kF7);
  machine.Type(u"+");
  EXPECT_HIDES(u"Profile#");
}

// A board takes a profile's settings from what the modules report, which need not be what the questions
// offer.
TEST_F(EasyMode, AMemoryProfileBringsOnlySettingsThatTheQuestionsTake) {
  EnterEasyMode();
  auto* profiles = LocateProtocol<MemoryProfileProtocol>();
  // Writes straight into the live settings, as the board does. The questions do not offer 3333, so
  // the speed must return to the board's own value, while 1350 is accepted and stays.
  profiles->Select = [](MemoryProfileProtocol*, uint8_t) EFIAPI {
    const MutableByteSpan tuning = *SetupIfFindVariable(kOcSettingsVariable);
    IgnoreStatus(WriteAt<uint16_t>(tuning, offsetof(board::TuningSettings, memory_speed), 3333));
    IgnoreStatus(WriteAt<uint16_t>(tuning, offsetof(board::TuningSettings, memory_voltage), 1350));
  };
  machine.Type(u"-");
  const auto tuning = *ReadAt<board::TuningSettings>(*SetupIfFindVariable(kOcSettingsVariable));
  EXPECT_EQ(tuning.memory_speed, board::kTuning.memory_speed);
  EXPECT_EQ(tuning.memory_voltage, 1350);
}

TEST_F(EasyMode, TheKeyboardReachesEveryChoice) {
  AddNumberedOptions(2);
  EnterEasyMode();
  machine.Press(Key::kEnter);  // An open list raises its panel, which must get its place back.
  machine.Press(Key::kEscape);
  std::u16string visited;
  for (int i = 0; i < 8; ++i) {
    visited += machine.FocusedText() + u";";
    machine.Press(Key::kRight);
  }
  for (const char16_t* text : {u"WFan Control", u"Normal", u"Switch all", u"System 1.", u"Boot Menu(F8)"})
    EXPECT_TRUE(visited.contains(text)) << ToUtf8(visited);
}

class EasyScreenshots : public EasyTest, public testing::WithParamInterface<std::string> {
 protected:
  void Take(const std::string& name) {
    machine.Wait(150ms);
    machine.Screenshot(name + "." + GetParam());
    EXPECT_EQ(FindTextFaults(), "") << name;
  }
};

TEST_P(EasyScreenshots, EasyModeAndFanPage) {
  AddBootOptions({{.description = u"Operating System"}, {.description = u"Rescue Stick"}});
  // The variable holds a string with its closing zero. It is set before setup starts, so that the
  // first page is already in that language.
  machine.SetVariable(kPlatformLangVariable, ElementBytes(GetParam() + '\0'));
  EnterEasyMode();
  Take("easy_mode");
  for (const Key key : {Key::kRight, Key::kRight, Key::kEnter}) machine.Press(key);
  machine.Wait(400ms);
  Take("easy_mode_optimal");
  machine.Press(Key::kEnter);
  machine.Wait(400ms);
  Take("easy_mode_power_saving");
  machine.Press(Key::kF10);
  // Built from the string table because the line differs by language. It names the first and the
  // last profile, not the one passed on the way.
  EXPECT_SHOWS(EngineText(str::kSystemTuning) + u" [" + EngineText(str::kNormalProfile) + u"]->[" +
               EngineText(str::kPowerSavingProfile) + u"]");
  Take("easy_mode_changes");
  machine.Press(Key::kEscape);

  LiveFans().chassis.control = FanControlSetting::kDc;
  LiveFans().chassis.mode = FanModeSetting::kManual;
  machine.Press(Key::kF6);
  Take("fan_page");
  machine.Click(Point{130, 225});
  Take("fan_page_manual");
  for (int press = 0; press < 5; ++press) machine.Press(Key::kUp);  // From Manual to the chart.
  // Enter chooses the curve's next point and Right moves it, so the picture shows a curve being
  // edited.
  machine.Press(Key::kEnter);
  machine.Press(Key::kRight);
  Take("fan_page_keys");
}

INSTANTIATE_TEST_SUITE_P(, EasyScreenshots,
                         testing::Values("en-US", "fr-FR", "zh-cht", "chs", "ja-JP", "de-DE", "es-ES",
                                         "ru-RU", "ko-KR"));

}  // namespace
}  // namespace foyer::sim
