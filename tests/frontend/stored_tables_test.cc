// Stored tables that no question shows: the fan curves and the fan tuning's results. NVRAM holds what an
// interrupted write left, so the driver and the board follow them only by their rules.
#include "board/forms/settings.h"
#include "engine/data/variable_cache.h"
#include "frontend/features/board_info.h"
#include "frontend/features/fan_tables.h"
#include "tests/frontend/easy_test.h"

namespace foyer::sim {
namespace {

// As an interrupted write leaves it, its size kept.
const Bytes kErasedTable(sizeof(FanConfig), 0xFF);
const Bytes kDefaultTable(std::from_range, AsBytes(board::kFanConfig));

FanConfig Changed(const std::function<void(FanConfig&)>& change) {
  FanConfig table = board::kFanConfig;
  change(table);
  return table;
}

// A Standard curve for the chassis's PWM fan that runs it faster than the board's.
const FanConfig kFasterChassis = Changed([](FanConfig& table) {
  table.chassis_by_type[kPwmControl] = {.temperatures = {20, 40, 60, 70, 80}, .duties = {100, 160, 255, 255}};
});

TEST(FanTable, IsFollowedOnlyWhenEachPresetCurveRisesWithinTheScale) {
  const struct {
    const char* name;
    FanConfig table;
    bool followable;
  } cases[] = {
      {"the board's", board::kFanConfig, true},
      {"another that rises", kFasterChassis, true},
      {"erased", *ReadAt<FanConfig>(kErasedTable), false},
      {"zeros", {}, false},
      {"two points at one temperature",
       Changed([](FanConfig& table) { table.cpu_by_type[kDcControl].temperatures[2] = 70; }), false},
      {"a falling temperature",
       Changed([](FanConfig& table) { table.chassis_by_type[kPwmControl].temperatures[1] = 20; }), false},
      {"Standard past 100 degrees",
       Changed([](FanConfig& table) { table.chassis_by_type[kDcControl].temperatures[4] = 101; }), false},
      {"Silent at 100 degrees",
       Changed([](FanConfig& table) { table.silent_offsets_by_type[kDcControl][4] = 20; }), true},
      {"Silent past 100 degrees",
       Changed([](FanConfig& table) { table.silent_offsets_by_type[kDcControl][4] = 21; }), false},
      {"Turbo below 0 degrees",
       Changed([](FanConfig& table) { table.turbo_offsets_by_type[kPwmControl][0] = 26; }), false},
  };
  for (const auto& [name, table, followable] : cases)
    EXPECT_EQ(IsFollowable(table, kBoardMinimumDuties), followable) << name;
}

// The chip runs a preset curve from its first point up to full duty at the third (PWM) or the second (DC),
// and turns no faster than its steepest slope: 15 and seven eighths of a duty step for each degree.
TEST(FanTable, IsFollowedOnlyWhereEachPresetDutyIsOneTheHeaderGives) {
  const auto cpu_pwm = [](StandardFanCurve curve) {
    return Changed([&](FanConfig& table) { table.cpu_by_type[kPwmControl] = curve; });
  };
  // Without offsets, so that Turbo and Silent are the Standard curve.
  const auto chassis_pwm_alone = [](StandardFanCurve curve) {
    return Changed([&](FanConfig& table) {
      table.chassis_by_type[kPwmControl] = curve;
      std::ranges::fill(table.turbo_offsets_by_type[kPwmControl], 0);
      std::ranges::fill(table.silent_offsets_by_type[kPwmControl], 0);
    });
  };
  const struct {
    const char* name;
    FanConfig table;
    bool followable;
  } cases[] = {
      {"the fan standing at every temperature", cpu_pwm({{25, 50, 70, 75, 80}, {0, 0, 0, 0}}), false},
      {"the fan slowing as it warms", cpu_pwm({{25, 50, 70, 75, 80}, {255, 128, 51, 0}}), false},
      {"a duty that falls and rises again", cpu_pwm({{25, 50, 70, 75, 80}, {128, 51, 255, 255}}), false},
      {"a PWM start below the board's minimum", cpu_pwm({{25, 50, 70, 75, 80}, {50, 128, 255, 255}}), false},
      {"a PWM start at full duty", cpu_pwm({{25, 50, 70, 75, 80}, {255, 255, 255, 255}}), true},
      {"a DC start below the board's minimum",
       Changed([](FanConfig& table) { table.chassis_by_type[kDcControl].duties[0] = 152; }), false},
      {"PWM short of full duty at its third point", cpu_pwm({{25, 50, 70, 75, 80}, {51, 128, 254, 255}}),
       false},
      {"DC short of full duty at its second point",
       Changed([](FanConfig& table) { table.cpu_by_type[kDcControl].duties[1] = 254; }), false},
      {"204 steps over 13 degrees", chassis_pwm_alone({{40, 53, 70, 75, 80}, {51, 255, 255, 255}}), true},
      {"204 steps over 12 degrees", chassis_pwm_alone({{40, 52, 70, 75, 80}, {51, 255, 255, 255}}), false},
  };
  for (const auto& [name, table, followable] : cases)
    EXPECT_EQ(IsFollowable(table, kBoardMinimumDuties), followable) << name;
}

TEST(FanTable, ACurveTakesOnlyTheDutiesOfAChannel) {
  constexpr FanCurve kRising{{0, 25, 50, 75, 100}, {0, 128, kFullDuty, kFullDuty, kFullDuty}};
  EXPECT_TRUE(IsFollowable(kRising, kPwmControl, 0));
  for (const int32_t duty : {-1, kFullDuty + 1}) {
    FanCurve curve = kRising;
    curve.duty[1] = duty;
    EXPECT_FALSE(IsFollowable(curve, kPwmControl, 0)) << duty;
    curve = kRising;
    curve.duty[2] = duty;
    EXPECT_FALSE(IsFollowable(curve, kPwmControl, 0)) << duty;
  }
}

class StoredTables : public EasyTest {
 protected:
  static uint64_t ChassisFanSpeed() { return *GetBoardValue(BoardValue::kChassisFanSpeed); }
  static Bytes LiveTable() { return Bytes(std::from_range, *SetupIfFindVariable(kFanConfigVariable)); }

  // The board's monitor chip takes over from the stored curve then.
  void ApplyStandardToTheChassisFan() {
    machine.Press(Key::kF6);
    machine.Click(u"CHA1 FAN");
    machine.Click(u"Standard");
    machine.Click(u"Apply");
  }
};

TEST_F(StoredTables, AFanTableThatNoFanCouldFollowGivesWayToTheBoardsOwn) {
  machine.SetVariable(kFanConfigVariable, kErasedTable);
  machine.EnterSetup();
  ApplyStandardToTheChassisFan();
  for (const FanType fan : {FanType::kCpu, FanType::kChassis}) {
    EXPECT_EQ(ActiveFanRecord(fan).standard,
              PresetFanCurve(board::kFanConfig, fan, kPwmControl, FanMode::kStandard));
  }
  EXPECT_NEAR(ChassisFanSpeed(), 626, 20);

  machine.Press(Key::kEscape);
  machine.Press(Key::kF10);
  EXPECT_SHOWS(u"Chassis Fan Control [Auto]->[PWM]");
  machine.Click(u"Ok");
  ASSERT_TRUE(machine.WasReset());
  EXPECT_EQ(machine.Variable(kFanConfigVariable.name), kDefaultTable);
}

// Before the chip is programmed the board follows the stored table; after it, the table as the driver read
// it.
class FollowingTheTable : public StoredTables, public testing::WithParamInterface<Bytes> {};

TEST_P(FollowingTheTable, TheBoardAndTheDriverFollowTheSameCurve) {
  machine.SetVariable(kFanConfigVariable, GetParam());
  machine.EnterSetup();
  const uint64_t stored_curve = ChassisFanSpeed();
  ApplyStandardToTheChassisFan();
  EXPECT_NEAR(ChassisFanSpeed(), stored_curve, stored_curve / 30);
  EXPECT_EQ(LiveTable(),
            IsFollowable(*ReadAt<FanConfig>(GetParam()), StoredDutyFloors()) ? GetParam() : kDefaultTable);
}

// A Standard curve that rises, but is short of full duty where the chip gives it.
const FanConfig kChassisShortOfFullDuty = Changed([](FanConfig& table) {
  table.chassis_by_type[kPwmControl] = {.temperatures = {20, 30, 60, 70, 80}, .duties = {51, 100, 150, 255}};
});

INSTANTIATE_TEST_SUITE_P(, FollowingTheTable,
                         testing::Values(kErasedTable, Bytes(std::from_range, AsBytes(kFasterChassis)),
                                         Bytes(std::from_range, AsBytes(kChassisShortOfFullDuty))));

// Preset duties for the CPU fan that no fan should follow: it would stand at any temperature, or slow down
// as it warms. The board's own table turns it at start, the fan page draws that one, and choosing Standard,
// which is in force, changes nothing.
class UnfollowableCpuDuties : public StoredTables,
                              public testing::WithParamInterface<std::array<uint8_t, 4>> {
 protected:
  static uint64_t CpuFanSpeed() { return *GetBoardValue(BoardValue::kCpuFanSpeed); }
};

TEST_P(UnfollowableCpuDuties, GiveWayToTheBoardsOwnTable) {
  machine.SetVariable(kFanConfigVariable, AsBytes(Changed([&](FanConfig& table) {
                        std::ranges::copy(GetParam(), table.cpu_by_type[kPwmControl].duties);
                      })));
  machine.EnterSetup();
  const uint64_t at_start = CpuFanSpeed();
  EXPECT_NEAR(at_start, 998, 30);
  machine.Press(Key::kF6);
  EXPECT_EQ(ActiveFanRecord(FanType::kCpu).standard,
            PresetFanCurve(board::kFanConfig, FanType::kCpu, kPwmControl, FanMode::kStandard));
  machine.Click(u"Standard");
  EXPECT_NEAR(CpuFanSpeed(), at_start, at_start / 30);
  EXPECT_EQ(LiveTable(), kDefaultTable);
}

INSTANTIATE_TEST_SUITE_P(, UnfollowableCpuDuties,
                         testing::Values(std::array<uint8_t, 4>{0, 0, 0, 0},
                                         std::array<uint8_t, 4>{255, 128, 51, 0}));

// Tuning may find that a fan turns below the board's own minimum, and a stored curve may then start that low;
// no more is asked of a curve than the board's own table gives.
struct Tuned {
  uint8_t percent;
  int32_t floor;  // Of the PWM curves of both fans.
};
class TunedFloor : public StoredTables, public testing::WithParamInterface<Tuned> {};

// The curve starts at 16 per cent, a duty of 41.
TEST_P(TunedFloor, LetsAStoredCurveStartWhereTheFanTurns) {
  const auto [percent, floor] = GetParam();
  const FanConfig table =
      Changed([](FanConfig& table) { table.cpu_by_type[kPwmControl].duties[0] = DutyOfPercent(16); });
  machine.SetVariable(kFanCalibrateDataVariable, AsBytes(FanCalibration{percent, percent}));
  machine.SetVariable(kFanCalibrateFlagVariable,
                      AsBytes(FanCalibrationFlags{CalibratedAs::kPwm, CalibratedAs::kPwm}));
  machine.SetVariable(kFanConfigVariable, AsBytes(table));
  machine.EnterSetup();
  EXPECT_EQ(StoredDutyFloors(), (FanDuties{{{floor, 153}, {floor, 153}}}));
  EXPECT_EQ(LiveTable(), floor <= 41 ? Bytes(std::from_range, AsBytes(table)) : kDefaultTable);
}

INSTANTIATE_TEST_SUITE_P(, TunedFloor,
                         testing::Values(Tuned{15, 38}, Tuned{16, 41}, Tuned{17, 43}, Tuned{60, 51}));

// What an operating system stored as tuning let a curve start at 12 per cent; the board's own tuning finds
// that the fan needs 15, so the fan page and Apply follow the board's table from then on, as the board does
// at the next start.
TEST_F(StoredTables, AStoredCurveBelowWhatTuningFindsGivesWayAfterTuning) {
  const FanConfig table =
      Changed([](FanConfig& table) { table.cpu_by_type[kPwmControl].duties[0] = DutyOfPercent(12); });
  machine.SetVariable(kFanCalibrateDataVariable, AsBytes(FanCalibration{5, 5}));
  machine.SetVariable(kFanCalibrateFlagVariable,
                      AsBytes(FanCalibrationFlags{CalibratedAs::kPwm, CalibratedAs::kPwm}));
  machine.SetVariable(kFanConfigVariable, AsBytes(table));
  machine.EnterSetup();
  machine.Press(Key::kF6);
  EXPECT_EQ(LiveTable(), Bytes(std::from_range, AsBytes(table)));
  EXPECT_EQ(ActiveFanRecord(FanType::kCpu).standard.duty[0], DutyOfPercent(12));

  machine.Click(u"Optimize All");
  EXPECT_EQ(machine.Variable(kFanCalibrateDataVariable.name).at(0), 15);
  EXPECT_EQ(LiveTable(), kDefaultTable);
  EXPECT_EQ(ActiveFanRecord(FanType::kCpu).standard,
            PresetFanCurve(board::kFanConfig, FanType::kCpu, kPwmControl, FanMode::kStandard));
}

// Which fans are DC fans is what the board finds on this boot: both of its fans are PWM fans, whatever an
// earlier boot or another program stored, with whatever attributes. The chassis fan then follows one curve
// at start and after Standard is chosen again.
class DetectedFansTable : public StoredTables, public testing::WithParamInterface<uint32_t> {};

TEST_P(DetectedFansTable, IsThisBootsOwn) {
  machine.SetVariable(kSetupHwmFeaturesVariable, Bytes(sizeof(DetectedFans), 1), GetParam());
  machine.EnterSetup();
  EXPECT_EQ(machine.Variable(kSetupHwmFeaturesVariable.name), Bytes(sizeof(DetectedFans), 0));
  const uint64_t at_start = ChassisFanSpeed();
  ApplyStandardToTheChassisFan();
  EXPECT_EQ(ActiveFanRecord(FanType::kChassis).control_type, kPwmControl);
  EXPECT_NEAR(ChassisFanSpeed(), at_start, at_start / 30);
}

INSTANTIATE_TEST_SUITE_P(, DetectedFansTable,
                         testing::Values(uefi::kVariableDefaultAttributes,
                                         uefi::kVariableBootService | uefi::kVariableRuntime));

TEST_F(StoredTables, AFanTableIsReplacedAgainWhenThePreviousValuesAreLoaded) {
  machine.SetVariable(kFanConfigVariable, kErasedTable);
  machine.EnterSetup();
  Confirm(Key::kF2);
  EXPECT_EQ(LiveTable(), kDefaultTable);
}

TEST_F(StoredTables, MyDefaultsBringNoFanTableThatNoFanCouldFollow) {
  machine.EnterSetup();
  machine.Open(u"Save as My Defaults");
  machine.Press(Key::kEnter);
  // An interrupted write, in the snapshot's copy of the table.
  const MutableByteSpan snapshot = (*LiveCache)[VariableIndex::kUserDefaults];
  const auto table = std::ranges::search(snapshot, kDefaultTable);
  ASSERT_EQ(table.size(), kDefaultTable.size());
  std::ranges::fill(table, 0xFF);

  machine.Open(u"Load My Defaults");
  machine.Press(Key::kEnter);
  EXPECT_EQ(LiveTable(), kDefaultTable);
}

// The lowest duty that tuning found lifts the manual curve; more than full duty is no result of it.
TEST_F(StoredTables, ATuningResultAboveFullDutyCountsAsNone) {
  machine.SetVariable(kFanCalibrateFlagVariable,
                      AsBytes(FanCalibrationFlags{CalibratedAs::kPwm, CalibratedAs::kPwm}));
  machine.EnterSetup();
  const std::pair<uint8_t, uint32_t> cases[] = {{40, 102}, {100, kFullDuty}, {101, 51}, {0xFF, 51}};
  for (const auto& [percent, minimum_duty] : cases) {
    machine.SetVariable(kFanCalibrateDataVariable, AsBytes(FanCalibration{percent, percent}));
    LoadFanMonitorTables();
    EXPECT_EQ(ActiveFanRecord(FanType::kCpu).minimum_duty, minimum_duty) << int(percent);
    EXPECT_EQ(ActiveFanRecord(FanType::kChassis).minimum_duty, minimum_duty) << int(percent);
  }
}

}  // namespace
}  // namespace foyer::sim
