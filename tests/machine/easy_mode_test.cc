// The easy mode and the fan page on real firmware. Their readings change by themselves, so each step waits
// for a colour in a known place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <format>

#include "board/core/shadow_variables.h"
#include "board/forms/settings.h"
#include "frontend/features/change_log.h"
#include "platform/setup/fan_settings.h"
#include "platform/support/load_option.h"
#include "tests/machine/qemu.h"
#include "toolkit/graphics/geometry.h"
#include "toolkit/widgets/fan_plot.h"
#include "toolkit/widgets/theme.h"

namespace foyer::machine {
namespace {

using namespace std::string_view_literals;

// Places on the English screen.
constexpr Point kAdvancedRow{6, 148};
constexpr Point kMemorySelector{130, 418};
constexpr Point kFirstBootRow{930, 420};
constexpr Area kFirstBootName{776, 420, 100, 24};
constexpr Point kSecondBootRow{930, 460};
constexpr Point kStandardButton{300, 565};
constexpr Point kManualButton{856, 565};
constexpr Point kManualMark{900, 588};
constexpr Point kApplyButton{856, 642};
constexpr Point kLowerFanPoint{533, 423};  // 30 degrees and 25 per cent.
constexpr Point kMovedFanPoint{483, 361};  // 20 degrees and 50 per cent.
constexpr Point kMovedFanRing = kMovedFanPoint - Point{0, 5};

constexpr Colour kLiveCurve = 0xFFFF0000;
// Where the fan chart's plot begins: 0 degrees and full duty.
constexpr Point kPlotOrigin{384, 238};

// The header's clock, and a place that the FAQ panel covers.
constexpr Point kClock{110, 44};
constexpr Point kUnderFaqPanel{720, 690};
constexpr Point kMinuteField{640, 430};  // Of the date and time dialog; the fan page has none there.

// The fan page's list with the chosen fan's mark, the Standard curve of the board's table at 50 degrees and
// 50 per cent, and the top of the plot, where that curve lies only from 70 degrees on.
constexpr Point kCpuFanButton{136, 181};
constexpr Point kCpuFanMark{34, 181};
constexpr Point kChassisFanButton{136, 225};
constexpr Point kChassisFanMark{34, 225};
constexpr Point kStandardCurveMiddle{632, 361};
constexpr Area kPlotTopBelow70Degrees{386, 236, 340, 5};
// The chart with its ticks, which show only the chosen fan's curve and mode.
constexpr Area kFanChart{370, 226, 520, 290};
// The chosen fan's speed, centred there: three digits and " RPM" are some 62 pixels wide, four some 70, and
// "N/A" 25.
constexpr Area kFanReading{560, 172, 150, 26};
constexpr int kThreeDigitsWidth = 58;
constexpr int kFourDigitsWidth = 66;

// The mode buttons from Standard to Manual, the ring that marks the point that the keys move, and Undo.
constexpr int kModeButtonPitch = 139;
constexpr Point kLowerFanRing = kLowerFanPoint - Point{0, 15};
constexpr Point kUndoButton{720, 642};

// The VY System Tuning panel's next button, and its button between the arrows that names the profile.
constexpr Point kNextProfileButton{976, 304};
constexpr Area kProfileName{781, 287, 174, 35};
// The dialogs of the list of changes, which grow with it; the advanced mode's Last Modified.
constexpr Area kChangesDialog{212, 200, 600, 368};
constexpr Point kLastModifiedButton{718, 738};

class EasyMode : public testing::Test {
 protected:
  void Await(Point place, Colour colour) {
    if (HasFailure()) return;
    EXPECT_TRUE(qemu.WaitForScreen(
        std::format("{:X} at {}, {}", colour, place.x, place.y), [&](const Screen& screen) {
          return screen.Count({place.x - 2, place.y - 2, 5, 5}, colour & 0xFFFFFF) > 0;
        }));
  }

  void EnterAdvancedMode() {
    ASSERT_TRUE(qemu.WaitForPost());
    qemu.Press("delete");
    ASSERT_TRUE(qemu.WaitForScreen("the advanced mode", [](const Screen& screen) {
      return screen.Count({kAdvancedRow.x, kAdvancedRow.y, 1, 480}, theme::kAccentTint & 0xFFFFFF) > 20;
    }));
  }

  void Enter() {
    EnterAdvancedMode();
    qemu.Press("f7");
    Await(kMemorySelector, theme::kAccentTint);
  }

  void Save() {
    qemu.Press("f10");
    ASSERT_TRUE(qemu.WaitForScreen("the question", [](const Screen& screen) {
      return screen.Count(screen.bounds(), theme::kAccent & 0xFFFFFF) > 2000;
    }));
    qemu.Press("ret");
  }

  // Leaves the button down. What lies at `from` turns `hovered` under the pointer.
  void Drag(Point from, Point to, Colour hovered) {
    qemu.MovePointer(from.x, from.y);
    Await(from, hovered);
    qemu.SetButton(true);
    qemu.MovePointer(from.x - 1, from.y - 1);
    qemu.MovePointer(to.x, to.y);
  }

  // Waits for the focus there, since setup drops keys that are typed ahead.
  void PressFocusing(std::string_view key, Point focused, Colour look = theme::kAccentTint) {
    if (HasFailure()) return;
    qemu.Press(key);
    Await(focused, look);
  }

  static Point ModeButton(int index) { return kStandardButton + Point{index * kModeButtonPitch, 0}; }
  static Point PlotPoint(int degrees, int percent) {
    return kPlotOrigin + Point{fan_plot::XOfTemperature(degrees, fan_plot::kDesignSize),
                               fan_plot::YOfPercent(percent, fan_plot::kDesignSize)};
  }

  // The CPU fan in Manual, with its points as stored: temperatures, then duties in percent.
  void StoreManualCpuCurve(std::array<uint8_t, 3> degrees, std::array<uint8_t, 3> percents) {
    FanSettings fans = board::kFans;
    FanHeaderSettings& cpu = fans.cpu;
    cpu.control = FanControlSetting::kPwm;
    cpu.mode = FanModeSetting::kManual;
    cpu.lower_temperature_by_type[kPwmControl] = degrees[0];
    cpu.middle_temperature_by_type[kPwmControl] = degrees[1];
    cpu.upper_temperature = degrees[2];
    cpu.lower_duty_by_type[kPwmControl] = percents[0];
    cpu.middle_duty_by_type[kPwmControl] = percents[1];
    cpu.upper_duty = percents[2];
    qemu.nvram().Set(kFanSettingsVariable, Bytes(std::from_range, AsBytes(fans)));
  }

  // Starts with that curve stored and opens F6 on it, once the chart has drawn its first point.
  void OpenStoredManualCpuCurve(std::array<uint8_t, 3> degrees, std::array<uint8_t, 3> percents,
                                std::string_view screenshot) {
    StoreManualCpuCurve(degrees, percents);
    qemu.Start();
    Enter();
    qemu.Press("f6");
    Await(kManualMark, theme::kAccent);
    Await(PlotPoint(10, percents[0]), kLiveCurve);
    SaveScreenshot(screenshot);
  }

  // From the page before: the fan page, Manual, the chart above the modes, and a point raised with an arrow,
  // which waits for Apply.
  void RaiseTheLowerPointByKeys() {
    qemu.Press("f6");
    Await(kStandardButton, theme::kAccentTint);
    for (int mode = 1; mode <= 4; ++mode) PressFocusing("right", ModeButton(mode));
    PressFocusing("ret", kManualMark, theme::kAccent);
    for (int mode = 3; mode >= 0; --mode) PressFocusing("up", ModeButton(mode));
    PressFocusing("up", kLowerFanRing, theme::kAccent);
    PressFocusing("up", kApplyButton, theme::kDeepAccent);
  }

  // Where the light text in an area begins and ends, or -1 and -1.
  static std::pair<int, int> TextExtent(const Screen& screen, Area area) {
    constexpr uint32_t kInk = 3 * 0xFF / 2;
    const auto lightness = [](uint32_t colour) {
      return (colour >> 16) + (colour >> 8 & 0xFF) + (colour & 0xFF);
    };
    std::pair extent{-1, -1};
    for (int x = area.left; x < area.left + area.width; ++x) {
      for (int y = area.top; y < area.top + area.height; ++y) {
        if (lightness(screen.At(x, y)) <= kInk) continue;
        if (extent.first < 0) extent.first = x;
        extent.second = x;
      }
    }
    return extent;
  }

  // The fan's mode takes the focus, and Enter chooses it. Keys keep their order; a click need not.
  void ChooseStandardAgain(Point fan_button, Point fan_mark) {
    qemu.Click(fan_button.x, fan_button.y);
    Await(fan_mark, theme::kAccent);
    Await(kStandardButton, theme::kAccentTint);
    qemu.Press("ret");
  }

  // The fan page, once its chart is drawn whole.
  Screen OpenFanPage() {
    qemu.Press("f6");
    Await(kStandardButton, theme::kAccentTint);
    return qemu.WaitForStillArea("the fan chart", kFanChart).value_or(Screen());
  }

  // A fan's reading is taken afresh when the fan is chosen, so the other fan is chosen first.
  int FreshReadingWidth(Point fan_button, Point fan_mark, Point other_button, Point other_mark) {
    qemu.Click(other_button.x, other_button.y);
    Await(other_mark, theme::kAccent);
    qemu.Click(fan_button.x, fan_button.y);
    Await(fan_mark, theme::kAccent);
    const auto [left, right] =
        TextExtent(qemu.WaitForStillArea("the reading", kFanReading).value_or(Screen()), kFanReading);
    return right - left;
  }

  // From the fan page, where the fan's choice is logged as `change`: the board's own table is what a save
  // stores, and what the page drew.
  void SaveTheBoardsTable(const Screen& fan_page, std::u16string_view change) {
    qemu.Press("esc");
    Await(kMemorySelector, theme::kAccentTint);
    Save();
    ASSERT_TRUE(qemu.WaitForPost());
    EXPECT_TRUE(Logged(change));
    EXPECT_EQ(qemu.nvram().Get(kFanConfigVariable), Bytes(std::from_range, AsBytes(board::kFanConfig)));
    // Last, since the waits above give up once a check has failed.
    const auto curve = [&](Area area) { return fan_page.Count(area, fan_plot::kCurveColour & 0xFFFFFF); };
    EXPECT_GT(curve({kStandardCurveMiddle.x - 2, kStandardCurveMiddle.y - 2, 5, 5}), 0);
    EXPECT_EQ(curve(kPlotTopBelow70Degrees), 0);
  }

  bool Logged(std::u16string_view line) const {
    const Bytes log = qemu.nvram().Get(kBiosEventLogVariable).value_or(Bytes());
    return !std::ranges::search(log, ElementBytes(line)).empty();
  }

  void AddProbe(uint16_t number, const std::u16string& name) {
    const LoadOption option = LoadOption::Make(
        LoadOption::kActive, name, DevicePath().Append(uefi::UsbClassNode{0xFFFF, 0xFFFF, 0xFF, 0xFF, 0xFF}),
        Bytes(std::from_range, ElementBytes(name)));
    qemu.nvram().Set(GlobalVariable(OptionVariableName(OptionKind::kBoot, number).c_str()),
                     option.Serialize());
  }

  // Until the area has stopped changing.
  void AwaitStill(std::string_view what, Area area) {
    if (HasFailure()) return;
    EXPECT_TRUE(qemu.WaitForStillArea(what, area));
  }

  void SaveScreenshot(std::string_view name) {
    if (const char* folder = std::getenv("FOYER_SCREENSHOTS"))
      qemu.SaveScreenshot(std::format("{}/{}.png", folder, name));
  }

  Qemu qemu;
};

TEST_F(EasyMode, TheItemDraggedToTheTopBoots) {
  qemu.CopyToUsbDrive(FirmwareFile("boot_probe.efi"), "EFI/BOOT/BOOTX64.EFI");
  AddProbe(0x20, u"First");
  AddProbe(0x21, u"Second");
  qemu.nvram().Set(GlobalVariable(u"BootOrder"), ElementBytes(std::array<uint16_t, 2>{0x20, 0x21}));
  qemu.Start();
  Enter();
  const auto first_name = [](const Screen& screen) {
    return screen.Count(kFirstBootName, theme::kField & 0xFFFFFF);
  };
  const int before = first_name(qemu.WaitForStillArea("the boot list", kFirstBootName).value_or(Screen()));
  Drag(kSecondBootRow, kFirstBootRow, theme::kHover);
  ASSERT_TRUE(
      qemu.WaitForScreen("another name", [&](const Screen& screen) { return first_name(screen) != before; }));
  qemu.SetButton(false);
  Save();
  ASSERT_TRUE(qemu.WaitForSerial("probe: done"));
  EXPECT_TRUE(qemu.Serial().contains("\"Second\""));
  EXPECT_FALSE(qemu.Serial().contains("\"First\""));
}

TEST_F(EasyMode, ADraggedFanCurveIsThereAfterARestart) {
  qemu.Start();
  Enter();
  if (const char* folder = std::getenv("FOYER_SCREENSHOTS"))
    qemu.SaveScreenshot(std::string(folder) + "/easy.png");
  qemu.Press("f6");
  Await(kStandardButton, theme::kAccentTint);
  qemu.Click(kManualButton.x, kManualButton.y);
  Await(kManualMark, theme::kAccent);
  Drag(kLowerFanPoint, kMovedFanPoint, theme::kBrightAccent);
  Await(kMovedFanPoint - Point{20, 0}, kLiveCurve);
  qemu.SetButton(false);
  Await(kApplyButton, theme::kDeepAccent);
  qemu.Click(kApplyButton.x, kApplyButton.y);
  Await(kApplyButton, theme::kGround);
  qemu.Press("esc");
  Await(kMemorySelector, theme::kAccentTint);
  Save();

  Enter();
  qemu.Press("f6");
  Await(kManualMark, theme::kAccent);
  Await(kMovedFanRing, theme::kAccent);
  const FanHeaderSettings stored = ReadAt<FanSettings>(qemu.nvram().Get(kFanSettingsVariable).value())->cpu;
  EXPECT_EQ(stored.lower_temperature_by_type[0], 20);
  EXPECT_EQ(stored.lower_duty_by_type[0], 50);
}

// The keyboard alone: Manual, the chart above the modes, a point raised with an arrow, and Apply.
TEST_F(EasyMode, AFanCurveMovedByTheKeysIsApplied) {
  qemu.Start();
  Enter();
  RaiseTheLowerPointByKeys();
  PressFocusing("tab", kStandardButton);
  for (int mode = 1; mode <= 4; ++mode) PressFocusing("right", ModeButton(mode));
  PressFocusing("right", kUndoButton);
  PressFocusing("right", kApplyButton, theme::kAccent);
  PressFocusing("ret", kApplyButton, theme::kGround);
  PressFocusing("esc", kMemorySelector);
  Save();

  ASSERT_TRUE(qemu.WaitForPost());
  const FanHeaderSettings stored = ReadAt<FanSettings>(qemu.nvram().Get(kFanSettingsVariable).value())->cpu;
  EXPECT_EQ(stored.mode, FanModeSetting::kManual);
  EXPECT_EQ(stored.lower_temperature_by_type[0], 30);
  EXPECT_EQ(stored.lower_duty_by_type[0], 26);
}

// Esc closes what lies on top, and only that.
TEST_F(EasyMode, EscOnTheFaqPanelClosesThePanelAndStaysInSetup) {
  qemu.Start();
  EnterAdvancedMode();
  for (int item = 0; item < 8; ++item) qemu.Press("tab");  // The clock, the header's buttons, the footer's.
  PressFocusing("ret", kUnderFaqPanel, theme::kPanel);
  PressFocusing("esc", kUnderFaqPanel, theme::kGround);
  PressFocusing("ret", kUnderFaqPanel, theme::kPanel);  // Setup is still there, with the focus on the button.
}

TEST_F(EasyMode, EscOnTheDateAndTimeOverTheFanPageKeepsThePageAndItsCurve) {
  qemu.Start();
  EnterAdvancedMode();
  RaiseTheLowerPointByKeys();
  PressFocusing("tab", kStandardButton);
  PressFocusing("tab", kClock);
  PressFocusing("ret", kMinuteField, theme::kField);
  PressFocusing("esc", kClock);
  Await(kApplyButton, theme::kDeepAccent);
}

// A table of fan curves as an interrupted write leaves it gives way to the board's own, which the fan page
// draws and applies, and which a save stores.
TEST_F(EasyMode, AnErasedFanTableGivesWayToTheBoardsOwn) {
  qemu.nvram().Set(kFanConfigVariable, Bytes(sizeof(FanConfig), 0xFF));
  qemu.Start();
  Enter();
  const Screen fan_page = OpenFanPage();

  ChooseStandardAgain(kChassisFanButton, kChassisFanMark);
  EXPECT_LT(FreshReadingWidth(kChassisFanButton, kChassisFanMark, kCpuFanButton, kCpuFanMark),
            kFourDigitsWidth)
      << "1000 RPM or more";
  SaveTheBoardsTable(fan_page, u"Chassis Fan Control [Auto]->[PWM]");
}

// Preset duties for the CPU fan that no fan should follow: it would stand at any temperature, or slow down as
// it warms. The board's own table turns it at start and after Standard is chosen again, the fan page draws
// that table, and a save stores it.
class UnfollowableCpuDuties : public EasyMode, public testing::WithParamInterface<std::array<uint8_t, 4>> {};

TEST_P(UnfollowableCpuDuties, GiveWayToTheBoardsOwnTable) {
  FanConfig table = board::kFanConfig;
  std::ranges::copy(GetParam(), table.cpu_by_type[kPwmControl].duties);
  qemu.nvram().Set(kFanConfigVariable, Bytes(std::from_range, AsBytes(table)));
  qemu.Start();
  Enter();
  const Screen fan_page = OpenFanPage();
  EXPECT_GE(FreshReadingWidth(kCpuFanButton, kCpuFanMark, kChassisFanButton, kChassisFanMark),
            kThreeDigitsWidth)
      << "N/A";
  ChooseStandardAgain(kCpuFanButton, kCpuFanMark);
  EXPECT_GE(FreshReadingWidth(kCpuFanButton, kCpuFanMark, kChassisFanButton, kChassisFanMark),
            kThreeDigitsWidth)
      << "N/A";
  SaveTheBoardsTable(fan_page, u"CPU Fan Control [Auto]->[PWM]");
}

// The profile is kept by a question that no page shows: the tuning panel's own texts name it in the list of
// changes, in the log that the save leaves and in Last Modified.
struct ProfileLine {
  std::string_view language;
  std::u16string_view line;

  friend void PrintTo(const ProfileLine& line, std::ostream* out) { *out << line.language; }
};
class NamedProfile : public EasyMode, public testing::WithParamInterface<ProfileLine> {};

TEST_P(NamedProfile, IsListedAndLoggedByThePanelsTexts) {
  const Bytes language(std::from_range, std::string(GetParam().language) + '\0');
  qemu.nvram().Set(kPlatformLangVariable, language);
  qemu.nvram().Set(board::kKeptLanguageVariable, language,
                   uefi::kVariableNonVolatile | uefi::kVariableBootService);
  qemu.Start();
  Enter();
  qemu.Click(kNextProfileButton.x, kNextProfileButton.y);
  ASSERT_TRUE(qemu.WaitForScreen("ZEVO Optimal", [](const Screen& screen) {
    return screen.Count(kProfileName, theme::kDanger & 0xFFFFFF) > 20;
  }));
  qemu.Press("f10");
  AwaitStill("the list of changes", kChangesDialog);
  SaveScreenshot(std::format("changes_with_profile.{}", GetParam().language));
  qemu.Press("ret");

  EnterAdvancedMode();
  EXPECT_TRUE(Logged(GetParam().line));
  EXPECT_FALSE(Logged(u"\0 ["sv)) << "a line without a name";
  qemu.Click(kLastModifiedButton.x, kLastModifiedButton.y);
  AwaitStill("Last Modified", kChangesDialog);
  SaveScreenshot(std::format("last_modified_with_profile.{}", GetParam().language));
}

INSTANTIATE_TEST_SUITE_P(, NamedProfile,
                         testing::Values(ProfileLine{"en-US", u"VY System Tuning [Normal]->[ZEVO Optimal]"},
                                         ProfileLine{"ru-RU",
                                                     u"Настройка системы VY [Обычный]->[ZEVO Оптимум]"}),
                         [](const testing::TestParamInfo<ProfileLine>& info) {
                           std::string name(info.param.language);
                           std::erase(name, '-');
                           return name;
                         });

// Points stored out of order are read as the chart draws them: 70, 30 and 50 degrees at 30, 60 and 90 per
// cent are 25, 30 and 50 degrees, level at 30 per cent below 25. At the 40 degrees or so at which the CPU
// settles, the fan turns as fast as the chart's 60 per cent or more, some 1500 RPM, not at 30 per cent.
TEST_F(EasyMode, AManualCurveStoredOutOfOrderTurnsTheFanAsTheChartShows) {
  OpenStoredManualCpuCurve({70, 30, 50}, {30, 60, 90}, "fans_out_of_order");
  EXPECT_GE(FreshReadingWidth(kCpuFanButton, kCpuFanMark, kChassisFanButton, kChassisFanMark),
            kFourDigitsWidth)
      << "below 1000 RPM";
}

// The chip runs a fan at full duty from the manual curve's last point on, and the chart says so: 20, 30
// and 40 degrees at 25, 35 and 45 per cent are full duty above 40 degrees, not a ramp to 75.
TEST_F(EasyMode, AManualCurveThatEndsBelowFullIsDrawnFullFromItsLastPoint) {
  OpenStoredManualCpuCurve({20, 30, 40}, {25, 35, 45}, "fans_full_from_last");
  for (const int degrees : {45, 55, 70}) Await(PlotPoint(degrees, 100), kLiveCurve);
  EXPECT_GE(FreshReadingWidth(kCpuFanButton, kCpuFanMark, kChassisFanButton, kChassisFanMark),
            kFourDigitsWidth)
      << "below 1000 RPM";
}

INSTANTIATE_TEST_SUITE_P(, UnfollowableCpuDuties,
                         testing::Values(std::array<uint8_t, 4>{0, 0, 0, 0},
                                         std::array<uint8_t, 4>{255, 128, 51, 0}));

}  // namespace
}  // namespace foyer::machine
