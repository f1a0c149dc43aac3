// One fan's curves, as the fan monitor table protocol publishes them and as the charts draw them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/uefi/guid.h"

namespace foyer {

enum class FanType : uint32_t { kCpu = 14, kChassis = 15 };
enum class FanMode : uint32_t { kStandard, kSilent, kTurbo, kManual, kFullSpeed };

// How a header drives its fan. Automatic leaves the user no choice.
inline constexpr uint32_t kPwmControl = 0;
inline constexpr uint32_t kDcControl = 1;
inline constexpr uint32_t kAutomaticControl = 2;

inline constexpr int32_t kFullDuty = 255;
// Rounded half up in integers, since x / d + 1/2 is (2x + d) / 2d.
constexpr int32_t DutyOfPercent(int32_t percent) { return (2 * percent * kFullDuty + 100) / 200; }
constexpr int32_t PercentOfDuty(int32_t duty) { return (2 * duty * 100 + kFullDuty) / (2 * kFullDuty); }

// Degrees Celsius and duties of 0-255. In a record given to a chart they are its x and y in pixels.
struct FanCurve {
  static constexpr size_t kPoints = 5;

  std::array<int32_t, kPoints> temperature;
  std::array<int32_t, kPoints> duty;

  friend bool operator==(const FanCurve&, const FanCurve&) = default;
};

struct FanCurveRecord {
  // Null for a number that is no mode.
  template <class Self>
  constexpr auto CurveOf(this Self& self, FanMode which) -> decltype(&self.standard) {
    switch (which) {
      case FanMode::kStandard:
        return &self.standard;
      case FanMode::kSilent:
        return &self.silent;
      case FanMode::kTurbo:
        return &self.turbo;
      case FanMode::kManual:
        return &self.manual;
      case FanMode::kFullSpeed:
        return &self.full_speed;
    }
    return nullptr;
  }

  FanType fan_type;
  FanMode mode;
  uint32_t control_type;
  uint8_t fan_off_supported;
  uint8_t fan_off;  // In manual mode the fan stops below the first manual point.
  uint16_t reserved;
  FanCurve standard;
  FanCurve turbo;
  FanCurve silent;
  FanCurve full_speed;
  FanCurve manual;
  uint32_t base_temperature;
  uint32_t minimum_duty;
};
static_assert(offsetof(FanCurveRecord, standard) == 16);
static_assert(offsetof(FanCurveRecord, manual) == 176);
static_assert(sizeof(FanCurveRecord) == 224);

// Installed by Foyer, on a new handle each time that it has loaded the curves.
struct FanMonitorTableProtocol {
  static constexpr uefi::Guid kGuid = "8D3F62A7-19C4-4E5B-B07A-52E6C9D41F83"_guid;

  FanCurveRecord records[2];  // The CPU fan's, then the chassis fan's.
};

}  // namespace foyer
