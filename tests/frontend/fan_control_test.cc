#include <random>

#include "board/monitor/fan_controller.h"
#include "engine/data/variable_cache.h"
#include "frontend/dialogs/date_time_popup.h"
#include "frontend/features/board_info.h"
#include "frontend/features/fan_channel.h"
#include "frontend/features/fan_tables.h"
#include "frontend/pages/easy_mode.h"
#include "frontend/pages/fan_graph.h"
#include "platform/protocols/fan_chip_registers.h"
#include "platform/protocols/hardware_monitor.h"
#include "platform/settings.h"
#include "platform/support/event.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"
#include "strings/advanced.h"
#include "strings/dialogs.h"
#include "strings/easy_mode.h"
#include "strings/fans.h"
#include "tests/frontend/easy_test.h"
#include "tests/frontend/text_fit.h"
#include "tests/sim/paths.h"
#include "toolkit/containers/fan_curve_chart.h"
#include "toolkit/runtime/screen_manager.h"
#include "toolkit/views/widget.h"
#include "tools/strings/string_source.h"

namespace foyer::sim {
namespace {

using fan_chip::BendRegisters;
using fan_chip::SegmentRegisters;

constexpr size_t kCpuChannel = 0, kChassisChannel = 1;

class FanControl : public EasyTest {
 protected:
  // A register of a channel's block, by its offset there.
  template <class Block>
  static uint8_t Register(size_t channel, size_t offset) {
    uint8_t value = 0;
    LocateProtocol<HwMonitorIoProtocol>()->Read(Block::kBank, fan_chip::IndexOf<Block>(channel, offset),
                                                &value);
    return value;
  }
  static uint64_t CpuFanSpeed() { return *GetBoardValue(BoardValue::kCpuFanSpeed); }

  // On the screen, for a page of 1024 x 768.
  static Point PointAt(int degrees, int percent) {
    return Point{384, 238} + Point{fan_plot::XOfTemperature(degrees), fan_plot::YOfPercent(percent)};
  }
  static bool IsEnabled(std::u16string_view button) {
    return FindShownText(button).value().view->GetDelegateAncestor()->GetEnabled();
  }

  void OpenFanPage() {
    machine.EnterSetup();
    machine.Press(Key::kF6);
  }
};

TEST(FanCurve, TheManualCurveIsClampedToRisingTemperatures) {
  FanCurve curve{.temperature = {9, 2, 40, 90, 20}};
  ClampManualCurve(curve, 0);
  EXPECT_EQ(curve.temperature, (std::array{0, 2, 15, 20, 20}));
}

// The header's button, the easy mode's button, the key help and the page's title call it the same.
TEST(FanControlName, IsOneNameInEachLanguage) {
  const tools::StringTable table = tools::ReadStringSources(SourcePath("resources/strings"));
  const auto text = [&](uefi::StringId id, size_t language) {
    return ToUtf8(table.at(id).texts.at(language));
  };
  for (size_t language = 0; language < std::size(tools::kLanguages); ++language) {
    const std::string name = text(str::kOpenFanControl, language);
    EXPECT_EQ(text(str::kFanPageTitle, language), name) << tools::kLanguages[language];
    EXPECT_EQ(text(str::kFanControlButton, language), name + "(F6)") << tools::kLanguages[language];
    EXPECT_TRUE(text(str::kKeyHelpText, language).contains("F6: " + name + "\n"))
        << tools::kLanguages[language];
  }
  EXPECT_EQ(text(str::kOpenFanControl, 0), "WFan Control");
}

TEST_F(FanControl, CurvesBecomeTheChipsSlopes) {
  constexpr uint8_t kBend = BendRegisters::kEnabled;
  machine.StartBoard();
  const struct {
    FanMode mode;
    uint32_t control_type;
    FanCurve curve;
    uint8_t slope, bend_step;
  } cases[] = {
      {FanMode::kStandard, kDcControl, {{30, 60}, {60}}, 52, 0},
      {FanMode::kStandard, kPwmControl, {{20, 40, 60}, {55, 95}}, 16, kBend | 48},
      {FanMode::kStandard, kPwmControl, {}, 127, kBend},
      {FanMode::kManual, kPwmControl, {{0, 20, 50, 55}, {0, 55, 85, 255}}, 8, kBend | 119},
      {FanMode::kManual, kPwmControl, {{0, 20, 25, 70}, {0, 55, 225, 255}}, 32, kBend},  // It flattens.
      {FanMode::kManual, kPwmControl, {{0, 40, 40, 40}, {0, 55, 85, 255}}, 127, kBend},
  };
  for (const auto& [mode, control_type, curve, slope, bend_step] : cases) {
    FanWriteCpuChannel({.control_type = control_type, .standard = curve, .manual = curve}, mode);
    EXPECT_EQ(Register<SegmentRegisters>(kCpuChannel, offsetof(SegmentRegisters, slope)), slope);
    EXPECT_EQ(Register<BendRegisters>(kCpuChannel, offsetof(BendRegisters, step)), bend_step);
  }
}

TEST_F(FanControl, AModeTakesEffectAtOnce) {
  EnterEasyMode();
  machine.Click(u"WFan Control");
  EXPECT_HIDES(u"PWM");
  const uint64_t standard = CpuFanSpeed();
  machine.Click(u"Full Speed");
  EXPECT_EQ(LiveFans().cpu.control, FanControlSetting::kOff);
  EXPECT_FALSE(IsEnabled(u"Apply"));
  const uint64_t full = CpuFanSpeed();
  EXPECT_GT(full, standard + 300);

  machine.Press(Key::kLeft);
  machine.Press(Key::kLeft);
  machine.Press(Key::kEnter);
  EXPECT_EQ(LiveFans().cpu.mode, FanModeSetting::kSilent);
  EXPECT_LT(CpuFanSpeed(), full - 300);
  machine.Press(Key::kEscape);
  EXPECT_TRUE(IsVyModeShown());
}

TEST_F(FanControl, ADraggedCurveWaitsForApplyAndIsSaved) {
  OpenFanPage();
  machine.Click(u"Manual");
  const FanHeaderSettings before = LiveFans().cpu;
  const Point lower = PointAt(before.lower_temperature_by_type[0], before.lower_duty_by_type[0]);
  const uint64_t speed = CpuFanSpeed();

  Drag(lower, PointAt(10, 90));
  EXPECT_TRUE(IsEnabled(u"Apply"));
  machine.Click(u"Undo");
  EXPECT_FALSE(IsEnabled(u"Apply"));
  EXPECT_EQ(LiveFans().cpu.lower_duty_by_type[0], before.lower_duty_by_type[0]);

  Drag(lower, PointAt(10, 90));
  machine.Click(u"Apply");
  EXPECT_GT(CpuFanSpeed(), speed + 300);
  machine.Press(Key::kEscape);
  Confirm(Key::kF10);
  const FanHeaderSettings stored = ReadAt<FanSettings>(machine.Variable(u"WFan"))->cpu;
  EXPECT_EQ(stored.mode, FanModeSetting::kManual);
  EXPECT_EQ(stored.lower_temperature_by_type[0], 10);
  EXPECT_EQ(stored.lower_duty_by_type[0], 90);
  EXPECT_EQ(stored.middle_duty_by_type[0], 90);  // It was carried along.
}

// The date and time dialog lies over the page: its Esc leaves the page with the curve that waits for Apply.
TEST_F(FanControl, ADialogOverThePageClosesAloneAndKeepsAnEditThatWaitsForApply) {
  OpenFanPage();
  machine.Click(u"Manual");
  const FanHeaderSettings before = LiveFans().cpu;
  Drag(PointAt(before.lower_temperature_by_type[0], before.lower_duty_by_type[0]), PointAt(10, 90));
  ASSERT_TRUE(IsEnabled(u"Apply"));

  OpenDateTimePopup();
  machine.Wait(100ms);  // Until it is drawn: keys that come before answer nothing in it.
  EXPECT_SHOWS(u"System Date & Time setting");
  machine.Press(Key::kEscape);
  EXPECT_HIDES(u"System Date & Time setting");
  EXPECT_SHOWS(u"Optimize All");
  EXPECT_TRUE(IsEnabled(u"Apply"));
  machine.Click(u"Apply");
  EXPECT_EQ(LiveFans().cpu.lower_duty_by_type[0], 90);
}

// Up from the modes reaches the chart. Enter chooses the next point; the arrows move it as a drag would.
// The points that can be dragged, which a chart shows in Manual only.
int ShownPoints(CView& chart) {
  int shown = 0;
  const std::function<void(CView&)> count = [&](CView& view) {
    for (CView& child : view.children()) {
      if (!child.GetVisible()) continue;
      shown += child.GetDelegate() && child.GetDelegate()->AsWidget();
      count(child);
    }
  };
  count(*chart.GetDelegate()->AsWidget()->GetContentView());
  return shown;
}

TEST_F(FanControl, OnlyAManualCurveShowsItsPoints) {
  OpenFanPage();
  machine.Click(u"Manual");
  for (int step = 0; step < 5; ++step) machine.Press(Key::kUp);
  CView& chart = *const_cast<CView*>(CurrentFocus());
  ASSERT_EQ(ShownPoints(chart), 3);
  machine.Click(u"Standard");
  EXPECT_EQ(ShownPoints(chart), 0);
  machine.Click(u"Manual");
  EXPECT_EQ(ShownPoints(chart), 3);
}

TEST_F(FanControl, TheKeysMoveThePointsOfTheCurveUnderTheRulesOfADrag) {
  OpenFanPage();
  machine.Click(u"Manual");
  const FanHeaderSettings before = LiveFans().cpu;
  const int lower_temperature = before.lower_temperature_by_type[0];
  const int lower_percent = before.lower_duty_by_type[0];
  for (const std::u16string_view mode : {u"Full Speed", u"Turbo", u"Silent", u"Standard"}) {
    machine.Press(Key::kUp);
    EXPECT_EQ(machine.FocusedText(), mode);
  }
  machine.Press(Key::kUp);  // The chart is above the modes.
  for (int step = 0; step < 5; ++step) machine.Press(Key::kUp);
  machine.Press(Key::kRight);
  EXPECT_SHOWS(WideFormat(u"Temperature: %d°C", lower_temperature + 1));
  EXPECT_SHOWS(WideFormat(u"Fan Power Duty: %d%%", lower_percent + 5));
  EXPECT_TRUE(IsEnabled(u"Apply"));

  machine.Press(Key::kEnter);  // The middle point, which keeps 5 degrees from the lower one.
  for (int step = 0; step < 100; ++step) machine.Press(Key::kLeft);
  machine.Press(Key::kEnter);
  machine.Press(Key::kEnter);  // Round to the lower point again, which lifts the others as it rises.
  for (int step = 0; step < 100; ++step) machine.Press(Key::kUp);
  EXPECT_SHOWS(u"Fan Power Duty: 100%");
  machine.Click(u"Apply");
  EXPECT_HIDES(u"Fan Power Duty");

  machine.Press(Key::kEscape);
  Confirm(Key::kF10);
  const FanHeaderSettings stored = ReadAt<FanSettings>(machine.Variable(u"WFan"))->cpu;
  EXPECT_EQ(stored.mode, FanModeSetting::kManual);
  EXPECT_EQ(stored.lower_temperature_by_type[0], lower_temperature + 1);
  EXPECT_EQ(stored.middle_temperature_by_type[0], lower_temperature + 1 + 5);
  EXPECT_EQ(stored.lower_duty_by_type[0], 100);
  EXPECT_EQ(stored.middle_duty_by_type[0], 100);
}

TEST_F(FanControl, ADcChassisFanCanBeToldToStop) {
  OpenFanPage();
  machine.Click(u"CHA1 FAN");
  machine.Click(u"PWM");
  EXPECT_HIDES(u"Fan off");
  hardware::WriteMmio32(settings::kChassisFanHeaderBase, 0);
  machine.Click(u"DC");
  EXPECT_EQ(hardware::ReadMmio32(settings::kChassisFanHeaderBase), 1u << 3);
  machine.Click(u"Manual");
  machine.Press(Key::kRight);
  machine.Press(Key::kEnter);
  const auto stop_temperature = [] {
    return Register<SegmentRegisters>(kChassisChannel, offsetof(SegmentRegisters, stop_temperature));
  };
  EXPECT_EQ(stop_temperature(), SegmentRegisters::kNeverStop);
  machine.Click(u"Apply");
  EXPECT_EQ(LiveFans().chassis.allow_stop, 1);
  EXPECT_EQ(stop_temperature(), LiveFans().chassis.lower_temperature_by_type[kDcControl]);
}

TEST_F(FanControl, OptimizeAllTakesTheCalibratedMinimum) {
  OpenFanPage();
  EXPECT_EQ(ActiveFanRecord(FanType::kCpu).minimum_duty, 51u);
  machine.Click(u"Optimize All");
  const uint32_t calibrated = DutyOfPercent(machine.Variable(u"FanCalibrateData").at(0));
  EXPECT_NE(calibrated, 51u);
  EXPECT_EQ(LocateProtocol<FanMonitorTableProtocol>()->records[0].minimum_duty, calibrated);
}

// Whatever the varstores hold, the page works, and a manual curve is one that the chip can follow: it rises,
// within the hottest point and the full duty, and its duties never fall.
TEST_F(FanControl, AnyVariablesGiveAWorkingPageAndCurvesThatTheChipCanFollow) {
  const auto expect_followable = [](const char16_t* after) {
    for (const FanType fan : {FanType::kCpu, FanType::kChassis}) {
      const FanCurve& manual = ActiveFanRecord(fan).manual;
      EXPECT_TRUE(std::ranges::is_sorted(manual.temperature)) << Narrow(after);
      EXPECT_TRUE(std::ranges::is_sorted(manual.duty)) << Narrow(after);
      EXPECT_LE(manual.temperature.back(), 75) << Narrow(after);
      EXPECT_TRUE(std::ranges::all_of(manual.duty, [](int32_t duty) {
        return duty >= 0 && duty <= kFullDuty;
      })) << Narrow(after);
    }
  };
  machine.EnterSetup();
  std::minstd_rand random;
  for (int round = 0; round < 6; ++round) {
    for (const VariableName& variable : {kFanSettingsVariable, kFanConfigVariable}) {
      for (uint8_t& byte : *SetupIfFindVariable(variable))
        byte = round == 0 ? 0 : round == 1 ? 255 : random();
    }
    machine.Press(Key::kF6);
    expect_followable(u"opening");
    for (const char16_t* item : {u"Standard", u"Turbo", u"Manual", u"CHA1 FAN", u"Silent", u"Manual"}) {
      machine.Click(item);
      expect_followable(item);
    }
    EXPECT_SHOWS(u"Optimize All");
    machine.Press(Key::kEscape);
    EXPECT_HIDES(u"Optimize All");
  }
}

// A stored manual curve whose duties fall, or lie below the fan's minimum, is what no header follows: the
// board at start, the chart and the chip all take each duty as no lower than the one before. Lower, middle
// and upper duties in percent, as stored and as followed.
struct ManualDuties {
  std::array<uint8_t, 3> stored, followed;
};
class StoredManualCurve : public FanControl, public testing::WithParamInterface<ManualDuties> {};

TEST_P(StoredManualCurve, IsFollowedAsTheChartDrawsIt) {
  const auto [stored, followed] = GetParam();
  FanSettings fans = board::kFans;
  fans.cpu.control = FanControlSetting::kPwm;
  fans.cpu.mode = FanModeSetting::kManual;
  fans.cpu.lower_duty_by_type[kPwmControl] = stored[0];
  fans.cpu.middle_duty_by_type[kPwmControl] = stored[1];
  fans.cpu.upper_duty = stored[2];
  machine.SetVariable(kFanSettingsVariable, AsBytes(fans));
  machine.EnterSetup();
  const uint64_t at_start = CpuFanSpeed();
  machine.Press(Key::kF6);
  const FanCurve& manual = ActiveFanRecord(FanType::kCpu).manual;
  EXPECT_EQ((std::array{manual.duty[1], manual.duty[2], manual.duty[3]}),
            (std::array{DutyOfPercent(followed[0]), DutyOfPercent(followed[1]), DutyOfPercent(followed[2])}));
  machine.Click(u"Manual");
  EXPECT_NEAR(CpuFanSpeed(), at_start, at_start / 30);
}

INSTANTIATE_TEST_SUITE_P(, StoredManualCurve,
                         testing::Values(ManualDuties{{100, 40, 20}, {100, 100, 100}},
                                         ManualDuties{{5, 30, 60}, {20, 30, 60}},
                                         ManualDuties{{30, 20, 60}, {30, 30, 60}},
                                         ManualDuties{{25, 55, 100}, {25, 55, 100}}));

// The chart draws what the fan does with the registers written: at start, as the board programmed them from
// the stored settings, and once the page has applied the mode. Each case stores a header's settings; the
// manual ones give the three points as stored, temperatures and duties in percent.
struct StoredFan {
  FanType fan;
  FanControlSetting control;
  FanModeSetting mode;
  std::array<uint8_t, 3> degrees = {30, 50, 70}, percents = {25, 55, 100};
  bool allow_stop = false;
};

class ChartAndChip : public FanControl, public testing::WithParamInterface<StoredFan> {
 protected:
  // The chart in sight.
  static const CFanCurveChart& ShownChart() {
    const CFanCurveChart* shown = nullptr;
    const std::function<void(CView&)> find = [&](CView& view) {
      if (!view.GetVisible()) return;
      if (CElement* delegate = view.GetDelegate(); delegate && delegate->As<CFanCurveChart>())
        shown = delegate->As<CFanCurveChart>();
      for (CView& child : view.children()) find(child);
    };
    find(*GetScreenManager().root());
    return *shown;
  }

  // In percent: where the chart's line crosses the temperature's place, the upper end where it jumps there.
  static double ChartPercentAt(const CFanCurveChart& chart, int degrees) {
    constexpr float kNear = 0.01f;
    const std::vector<PointF> line = chart.Line();
    const Size plot = fan_plot::PlotSize();
    const PointF corner = line.front();  // The plot's bottom left.
    const double x = corner.x + plot.width * degrees / 100.0;
    double y = corner.y;
    for (size_t i = 1; i < line.size(); ++i) {
      const PointF from = line[i - 1], to = line[i];
      if (x < from.x - kNear || x > to.x + kNear) continue;
      y = to.x - from.x < kNear ? to.y : from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x);
    }
    return (corner.y - y) * 100 / plot.height;
  }

  // The board's model of the chip, holding every register that the machine's chip holds now.
  static board::FanController ChipAsProgrammed() {
    board::FanController chip(board::kFans, board::kFanConfig, kBoardMinimumDuties);
    auto& io = *LocateProtocol<HwMonitorIoProtocol>();
    for (const uint8_t bank : {SegmentRegisters::kBank, BendRegisters::kBank}) {
      for (int index = 0; index <= 0xFF; ++index) {
        uint8_t value = 0;
        io.Read(bank, static_cast<uint8_t>(index), &value);
        chip.Write(bank, static_cast<uint8_t>(index), value);
      }
    }
    return chip;
  }

  void ExpectTheChartToShowTheChip(const char* when) {
    const board::FanController chip = ChipAsProgrammed();
    const board::Fan fan = GetParam().fan == FanType::kCpu ? board::Fan::kCpu : board::Fan::kChassis;
    for (int degrees = 0; degrees <= 100; ++degrees) {
      EXPECT_NEAR(ChartPercentAt(ShownChart(), degrees), chip.DutyAt(fan, degrees) * 100.0 / kFullDuty, 1.0)
          << when << ", at " << degrees << " degrees";
    }
  }
};

TEST_P(ChartAndChip, TheChartShowsWhatTheChipDoes) {
  const StoredFan& stored = GetParam();
  FanSettings fans = board::kFans;
  FanHeaderSettings& header = stored.fan == FanType::kCpu ? fans.cpu : fans.chassis;
  header.control = stored.control;
  header.mode = stored.mode;
  const uint32_t type = stored.control == FanControlSetting::kDc ? kDcControl : kPwmControl;
  header.lower_temperature_by_type[type] = stored.degrees[0];
  header.middle_temperature_by_type[type] = stored.degrees[1];
  header.upper_temperature = stored.degrees[2];
  header.lower_duty_by_type[type] = stored.percents[0];
  header.middle_duty_by_type[type] = stored.percents[1];
  header.upper_duty = stored.percents[2];
  header.allow_stop = stored.allow_stop;
  machine.SetVariable(kFanSettingsVariable, AsBytes(fans));
  OpenFanPage();
  if (stored.fan == FanType::kChassis) machine.Click(u"CHA1 FAN");
  ExpectTheChartToShowTheChip("at start");

  constexpr const char16_t* kModeButtons[] = {u"Standard", u"Silent", u"Turbo", u"Manual"};
  machine.Click(stored.control == FanControlSetting::kOff ? u"Full Speed"
                                                          : kModeButtons[std::to_underlying(stored.mode)]);
  ExpectTheChartToShowTheChip("applied");
}

using enum FanControlSetting;
using enum FanModeSetting;
INSTANTIATE_TEST_SUITE_P(
    , ChartAndChip,
    testing::Values(
        // Out of order: read as 25, 30 and 50 degrees.
        StoredFan{FanType::kCpu, kPwm, kManual, {70, 30, 50}, {30, 60, 90}},
        // Full from the last point on, not from 75 degrees.
        StoredFan{FanType::kCpu, kPwm, kManual, {20, 30, 40}, {25, 35, 45}},
        StoredFan{FanType::kChassis, kDc, kManual, {20, 30, 40}, {25, 35, 45}, true},
        StoredFan{FanType::kChassis, kPwm, kManual, {20, 30, 40}, {25, 35, 45}, true},
        // A bend that flattens gives way to a straight line; a climb steeper than the chip's is capped.
        StoredFan{FanType::kChassis, kPwm, kManual, {30, 40, 60}, {40, 90, 95}},
        StoredFan{FanType::kCpu, kPwm, kManual, {30, 35, 40}, {20, 100, 100}},
        StoredFan{FanType::kCpu, kPwm, kStandard}, StoredFan{FanType::kCpu, kAutomatic, kTurbo},
        StoredFan{FanType::kChassis, kDc, kSilent}, StoredFan{FanType::kChassis, kDc, kStandard},
        StoredFan{FanType::kChassis, kPwm, kSilent}, StoredFan{FanType::kCpu, kOff, kStandard}));

// Other drivers find the records on one handle, which each load updates.
TEST_F(FanControl, TheRecordsArePublishedOnceAndUpdated) {
  machine.EnterSetup();
  int notices = 0;
  const Event watcher = *Event::OnProtocol(FanMonitorTableProtocol::kGuid, [&] { ++notices; });
  LiveFans().cpu.mode = FanModeSetting::kTurbo;
  LoadFanMonitorTables();
  LoadFanMonitorTables();
  EXPECT_EQ(LocateHandles(FanMonitorTableProtocol::kGuid).size(), 1u);
  EXPECT_EQ(notices, 2);
  EXPECT_EQ(LocateProtocol<FanMonitorTableProtocol>()->records[0].mode, FanMode::kTurbo);
}

TEST(FanCurve, AnUntouchedPointKeepsItsValuesOnALargeScreen) {
  ScreenScaleX = 1920 / 1024.0f;
  ScreenScaleY = 1080 / 768.0f;
  for (int value = 0; value <= 100; ++value) {
    const FanCurve curve{{value}, {DutyOfPercent(value)}};
    EXPECT_EQ(FanCurveFromGraph(FanCurveToGraph(curve)), curve);
  }
}

}  // namespace
}  // namespace foyer::sim
