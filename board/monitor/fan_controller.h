// A model of the monitor chip's two fan channels: the duty that each gives at a temperature.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/setup/fan_settings.h"

namespace foyer::board {

enum class Fan : uint8_t { kCpu, kChassis };

class FanController {
 public:
  // Each channel follows the stored settings until someone programs its registers. Its manual curve is read
  // as the fan page reads it: its duties never fall, nor lie below the fan's minimum duty.
  FanController(const FanSettings& settings, const FanConfig& config, const FanDuties& minimum_duties);

  uint8_t Read(uint8_t bank, uint8_t index) const;
  void Write(uint8_t bank, uint8_t index, uint8_t value);

  int DutyAt(Fan fan, int degrees) const;

 private:
  struct Point {
    int degrees;
    int duty;
  };
  struct Curve {
    std::vector<Point> points;  // Full duty beyond the last.
    bool stops_below_first = false;
  };

  static Curve StoredCurve(const FanHeaderSettings& fan, FanType type_of_fan, const FanConfig& config,
                           const FanDuties& minimum_duties);
  static int Follow(const Curve& curve, int degrees);
  int FollowRegisters(size_t channel, int degrees) const;

  std::array<std::array<uint8_t, 256>, 3> banks_{};
  std::array<std::optional<Curve>, 2> stored_curves_;
};

}  // namespace foyer::board
