// A model of the monitor chip's two fan channels: the duty that each gives at a temperature.
#pragma once

#include <array>

#include "platform/protocols/fan_chip_program.h"
#include "platform/setup/fan_settings.h"

namespace foyer::board {

enum class Fan : uint8_t { kCpu, kChassis };

class FanController {
 public:
  // Each channel starts as the board's firmware programs it from the stored settings, by the rules with
  // which setup reads and applies them, until someone programs its registers again.
  FanController(const FanSettings& settings, const FanConfig& config, const FanDuties& minimum_duties);

  uint8_t Read(uint8_t bank, uint8_t index) const;
  void Write(uint8_t bank, uint8_t index, uint8_t value);

  int DutyAt(Fan fan, int degrees) const;

 private:
  void Program(size_t channel, const fan_chip::ChannelProgram& program);
  int FollowRegisters(size_t channel, int degrees) const;

  std::array<std::array<uint8_t, 256>, 3> banks_{};
};

}  // namespace foyer::board
