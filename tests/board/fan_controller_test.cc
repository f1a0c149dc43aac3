#include "board/monitor/fan_controller.h"

#include <gtest/gtest.h>

#include "board/forms/settings.h"

namespace foyer::board {
namespace {

TEST(FanController, FollowsTheStoredCurveUntilItsChannelIsProgrammed) {
  FanSettings settings = kFans;
  settings.cpu.mode = FanModeSetting::kManual;
  settings.cpu.middle_temperature_by_type[0] = settings.cpu.lower_temperature_by_type[0] = 40;
  FanController chip(settings, kFanConfig);
  EXPECT_EQ(chip.DutyAt(Fan::kCpu, 39), 63);
  EXPECT_EQ(chip.DutyAt(Fan::kCpu, 40), 140);

  // The chassis fan: off below 25 degrees, duty 60 at 30, 4 more for each degree, from 50 on 2, full at 70.
  uint8_t index = 0x68;
  for (const uint8_t value : {25, 30, 70, 60, 4 * 8}) chip.Write(0, index++, value);
  chip.Write(2, 0x20, 50);
  chip.Write(2, 0x21, uint8_t(-2 * 8));
  const std::pair<int, int> duties[] = {{24, 0}, {25, 60}, {40, 100}, {60, 160}, {70, 255}};
  for (const auto& [degrees, duty] : duties) EXPECT_EQ(chip.DutyAt(Fan::kChassis, degrees), duty);
  EXPECT_EQ(chip.DutyAt(Fan::kCpu, 40), 140);
}

}  // namespace
}  // namespace foyer::board
