#include "board/monitor/fan_controller.h"

#include <algorithm>
#include <utility>

namespace foyer::board {
namespace {

// A channel's registers in bank 0.
struct MainRegisters {
  static constexpr size_t kFirst = 0x60, kStride = 8;
  static constexpr uint8_t kNeverOff = 0x80;

  uint8_t off_below;
  uint8_t start_degrees;
  uint8_t full_degrees;
  uint8_t start_duty;
  uint8_t slope;
};

// In bank 2: the bend of its curve.
struct BendRegisters {
  static constexpr size_t kBank = 2, kFirst = 0x10, kStride = 16;
  static constexpr uint8_t kEnabled = 0x80;

  uint8_t degrees;
  uint8_t slope_change;
};

// Slopes have seven bits, and count eighths of a duty step for each degree.
constexpr int kSlopeBits = 0x7F;
constexpr int kSlopeUnit = 8;

int DutyOf(int percent) { return std::min(percent, 100) * kFullDuty / 100; }

}  // namespace

FanController::FanController(const FanSettings& settings, const FanConfig& config)
    : stored_curves_{StoredCurve(settings.cpu, config.cpu_by_type, config),
                     StoredCurve(settings.chassis, config.chassis_by_type, config)} {}

FanController::Curve FanController::StoredCurve(const FanHeaderSettings& fan,
                                                const StandardFanCurve (&standard)[kFanControlTypes],
                                                const FanConfig& config) {
  if (fan.control == FanControlSetting::kOff) return {};
  const size_t type = fan.control == FanControlSetting::kDc;
  if (fan.mode == FanModeSetting::kManual) {
    return {{{fan.lower_temperature_by_type[type], DutyOf(fan.lower_duty_by_type[type])},
             {fan.middle_temperature_by_type[type], DutyOf(fan.middle_duty_by_type[type])},
             {fan.upper_temperature, DutyOf(fan.upper_duty)}},
            type && fan.allow_stop};
  }
  Curve curve;
  for (size_t point = 0; point < std::size(standard[type].duties); ++point) {
    int degrees = standard[type].temperatures[point];
    if (fan.mode == FanModeSetting::kTurbo) degrees -= config.turbo_offsets_by_type[type][point];
    if (fan.mode == FanModeSetting::kSilent) degrees += config.silent_offsets_by_type[type][point];
    curve.points.push_back({degrees, standard[type].duties[point]});
  }
  return curve;
}

uint8_t FanController::Read(uint8_t bank, uint8_t index) const {
  return bank < banks_.size() ? banks_[bank][index] : 0;
}

void FanController::Write(uint8_t bank, uint8_t index, uint8_t value) {
  if (bank >= banks_.size()) return;
  banks_[bank][index] = value;
  for (size_t channel = 0; channel < stored_curves_.size(); ++channel) {
    const size_t start_duty =
        MainRegisters::kFirst + channel * MainRegisters::kStride + offsetof(MainRegisters, start_duty);
    if (bank == 0 && index == start_duty) stored_curves_[channel].reset();
  }
}

int FanController::DutyAt(Fan fan, int degrees) const {
  const size_t channel = std::to_underlying(fan);
  return stored_curves_[channel] ? Follow(*stored_curves_[channel], degrees)
                                 : FollowRegisters(channel, degrees);
}

int FanController::Follow(const Curve& curve, int degrees) {
  const auto above =
      std::ranges::find_if(curve.points, [degrees](Point point) { return point.degrees > degrees; });
  if (above == curve.points.end()) return kFullDuty;
  if (above == curve.points.begin()) return curve.stops_below_first ? 0 : above->duty;
  const Point below = above[-1];
  return below.duty +
         (above->duty - below.duty) * (degrees - below.degrees) / (above->degrees - below.degrees);
}

int FanController::FollowRegisters(size_t channel, int degrees) const {
  const auto main =
      *ReadAt<MainRegisters>(banks_[0], MainRegisters::kFirst + channel * MainRegisters::kStride);
  const auto bend = *ReadAt<BendRegisters>(banks_[BendRegisters::kBank],
                                           BendRegisters::kFirst + channel * BendRegisters::kStride);
  if (main.off_below != MainRegisters::kNeverOff && degrees < main.off_below) return 0;
  if (degrees >= main.full_degrees) return kFullDuty;

  const int knee =
      bend.slope_change & BendRegisters::kEnabled ? std::min<int>(degrees, bend.degrees) : degrees;
  const int rise = std::max(0, knee - main.start_degrees) * (main.slope & kSlopeBits) +
                   (degrees - knee) * ((main.slope + bend.slope_change) & kSlopeBits);
  return std::min(kFullDuty, main.start_duty + rise / kSlopeUnit);
}

}  // namespace foyer::board
