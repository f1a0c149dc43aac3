#include "board/monitor/simulated_hardware.h"

#include <algorithm>
#include <utility>

#include "board/forms/board_forms.h"

namespace foyer::board {
namespace {

constexpr int kRoomDegrees = 24;
constexpr int kHottestDegrees = 105;

struct FanMotor {
  int full_rpm;
  int stall_duty;
};
constexpr FanMotor kMotors[] = {{.full_rpm = 2400, .stall_duty = 36}, {.full_rpm = 1500, .stall_duty = 46}};

int SpeedAt(Fan fan, int duty) {
  const FanMotor& motor = kMotors[std::to_underlying(fan)];
  return duty < motor.stall_duty ? 0 : motor.full_rpm * duty / kFullDuty;
}

uint32_t ChosenOr(uint32_t setting, uint32_t automatic) {
  return setting == kAutomatic ? automatic : setting;
}

}  // namespace

SimulatedHardware::SimulatedHardware()
    : fans(ReadSetting(kFanSettingsVariable, kFans), ReadSetting(kFanConfigVariable, kFanConfig),
           StoredMinimumDuties()),
      tuning_(ReadSetting(kOcSettingsVariable, kTuning)) {}

uint32_t SimulatedHardware::ratio() const {
  const uint32_t automatic = 36 + (tuning_.boost ? 4 : 0) - (tuning_.power_saving ? 6 : 0);
  return tuning_.manual_tuning ? ChosenOr(tuning_.cpu_ratio, automatic) : automatic;
}

uint32_t SimulatedHardware::memory_mhz() const {
  return ChosenOr(tuning_.memory_speed, 2400) * base_clock_mhz() / 100;
}

uint32_t SimulatedHardware::core_voltage() const {
  if (tuning_.core_voltage_mode == VoltageMode::kManual) return tuning_.core_voltage;
  const int requested = 300 + 25 * ratio();
  return std::max(
      0, requested + (tuning_.core_voltage_mode == VoltageMode::kOffset ? tuning_.core_voltage_offset : 0));
}

uint32_t SimulatedHardware::soc_voltage() const { return ChosenOr(tuning_.soc_voltage, 1000); }
uint32_t SimulatedHardware::memory_voltage() const { return ChosenOr(tuning_.memory_voltage, 1200); }
uint32_t SimulatedHardware::chipset_voltage() const { return ChosenOr(tuning_.chipset_voltage, 1050); }

int SimulatedHardware::SteadyTemperature() const {
  // 65 W at the default clock and voltage.
  const int64_t watts = int64_t{ratio()} * base_clock_mhz() * core_voltage() * core_voltage() / 80'000'000;
  const auto rise = [&](int degrees) {
    return watts * 650 / (1200 + SpeedAt(Fan::kCpu, fans.DutyAt(Fan::kCpu, degrees)));
  };
  int degrees = kRoomDegrees;
  while (degrees < kHottestDegrees && degrees < kRoomDegrees + rise(degrees)) ++degrees;
  return degrees;
}

int SimulatedHardware::Flicker(int amplitude) {
  noise_ = noise_ * 1664525 + 1013904223;
  return int(noise_ >> 16) % (2 * amplitude + 1) - amplitude;
}

uint64_t SimulatedHardware::Read(Sensor sensor) {
  const int degrees = SteadyTemperature();
  const auto speed = [&](Fan fan) {
    const int rpm = SpeedAt(fan, fans.DutyAt(fan, degrees));
    return rpm + Flicker(rpm / 100);
  };
  switch (sensor) {
    case Sensor::kNone:
      break;
    case Sensor::kCpuTemperature:
      return 10 * degrees + 5 + Flicker(12);
    case Sensor::kBoardTemperature:
      return 10 * kRoomDegrees + 4 * (degrees - kRoomDegrees) + Flicker(3);
    case Sensor::kCpuFan:
      return speed(Fan::kCpu);
    case Sensor::kChassisFan:
      return speed(Fan::kChassis);
    case Sensor::kCoreVoltage:
      return std::max(0, int(core_voltage()) + 4 * Flicker(2));
    case Sensor::kRail3V3:
      return 3312 + 8 * Flicker(1);
    case Sensor::kRail5V:
      return 5020 + 10 * Flicker(1);
    case Sensor::kRail12V:
      return 12048 + 24 * Flicker(1);
  }
  return 0;
}

uint8_t SimulatedHardware::Calibrate(Fan fan) {
  uint8_t percent = 100;
  while (SpeedAt(fan, (percent - 1) * kFullDuty / 100) > 0) --percent;
  return percent;
}

}  // namespace foyer::board
