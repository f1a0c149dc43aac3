#include "board/monitor/fan_controller.h"

#include <gtest/gtest.h>

#include "board/forms/settings.h"
#include "platform/protocols/fan_chip_registers.h"
#include "platform/support/bytes.h"

namespace foyer::board {
namespace {

// The CPU fan's manual points as stored, 40, 40 and 70 degrees at 25, 55 and 100 per cent, are 35, 40 and 70
// as setup reads them. Their bend would flatten the curve, so the chip runs straight from 64 at 35 degrees to
// full duty at 70, by 43 eighths a degree.
TEST(FanController, StartsAsTheStoredSettingsProgramItUntilItsChannelIsProgrammedAgain) {
  FanSettings settings = kFans;
  settings.cpu.mode = FanModeSetting::kManual;
  settings.cpu.middle_temperature_by_type[0] = settings.cpu.lower_temperature_by_type[0] = 40;
  FanController chip(settings, kFanConfig, kBoardMinimumDuties);
  const std::pair<int, int> at_start[] = {{20, 64}, {35, 64}, {39, 85}, {40, 90}, {69, 246}, {70, 255}};
  for (const auto& [degrees, duty] : at_start) EXPECT_EQ(chip.DutyAt(Fan::kCpu, degrees), duty);

  // The chassis fan: off below 25 degrees, duty 60 at 30, 4 more for each degree, from 50 on 2, full at 70.
  using fan_chip::BendRegisters, fan_chip::SegmentRegisters, fan_chip::kSlopeUnit;
  const SegmentRegisters segment{.stop_temperature = 25,
                                 .start_temperature = 30,
                                 .full_temperature = 70,
                                 .start_duty = 60,
                                 .slope = 4 * kSlopeUnit};
  for (size_t offset = 0; offset < sizeof segment; ++offset)
    chip.Write(SegmentRegisters::kBank, fan_chip::IndexOf<SegmentRegisters>(1, offset),
               AsBytes(segment)[offset]);
  const auto bend = [](size_t offset) { return fan_chip::IndexOf<BendRegisters>(1, offset); };
  chip.Write(BendRegisters::kBank, bend(offsetof(BendRegisters, temperature)), 50);
  chip.Write(BendRegisters::kBank, bend(offsetof(BendRegisters, step)),
             BendRegisters::kEnabled | uint8_t(-2 * kSlopeUnit));
  const std::pair<int, int> duties[] = {{24, 0}, {25, 60}, {40, 100}, {60, 160}, {70, 255}};
  for (const auto& [degrees, duty] : duties) EXPECT_EQ(chip.DutyAt(Fan::kChassis, degrees), duty);
  EXPECT_EQ(chip.DutyAt(Fan::kCpu, 40), 90);
}

}  // namespace
}  // namespace foyer::board
