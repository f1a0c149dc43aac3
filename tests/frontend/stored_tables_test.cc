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
  for (const auto& [name, table, followable] : cases) EXPECT_EQ(IsFollowable(table), followable) << name;
}

TEST(FanTable, ACurveTakesOnlyTheDutiesOfAChannel) {
  constexpr FanCurve kRising{{0, 25, 50, 75, 100}, {0, 64, 128, 192, kFullDuty}};
  EXPECT_TRUE(IsFollowable(kRising));
  for (const int32_t duty : {-1, kFullDuty + 1}) {
    FanCurve curve = kRising;
    curve.duty[2] = duty;
    EXPECT_FALSE(IsFollowable(curve)) << duty;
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
  EXPECT_EQ(LiveTable(), IsFollowable(*ReadAt<FanConfig>(GetParam())) ? GetParam() : kDefaultTable);
}

INSTANTIATE_TEST_SUITE_P(, FollowingTheTable,
                         testing::Values(kErasedTable, Bytes(std::from_range, AsBytes(kFasterChassis))));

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
