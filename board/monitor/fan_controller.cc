#include "board/monitor/fan_controller.h"

#include <algorithm>
#include <utility>

#include "platform/protocols/fan_chip_registers.h"

namespace foyer::board {
namespace {

using fan_chip::BendRegisters;
using fan_chip::SegmentRegisters;

int DutyOf(int percent) { return std::min(percent, 100) * kFullDuty / 100; }

}  // namespace

FanController::FanController(const FanSettings& settings, const FanConfig& config,
                             const FanDuties& minimum_duties)
    : stored_curves_{StoredCurve(settings.cpu, FanType::kCpu, config, minimum_duties),
                     StoredCurve(settings.chassis, FanType::kChassis, config, minimum_duties)} {}

FanController::Curve FanController::StoredCurve(const FanHeaderSettings& fan, FanType type_of_fan,
                                                const FanConfig& config, const FanDuties& minimum_duties) {
  if (fan.control == FanControlSetting::kOff) return {};
  const uint32_t type = fan.control == FanControlSetting::kDc;
  if (fan.mode == FanModeSetting::kManual) {
    const auto [lower, middle, upper] =
        ManualDutyPercents(fan, type, minimum_duties[FanIndex(type_of_fan)][type]);
    return {{{fan.lower_temperature_by_type[type], DutyOf(lower)},
             {fan.middle_temperature_by_type[type], DutyOf(middle)},
             {fan.upper_temperature, DutyOf(upper)}},
            type && fan.allow_stop};
  }
  const FanCurve preset = PresetFanCurve(config, type_of_fan, type, static_cast<FanMode>(fan.mode));
  Curve curve;
  for (size_t point = 0; point < std::size(StandardFanCurve{}.duties); ++point)
    curve.points.push_back({preset.temperature[point], preset.duty[point]});
  return curve;
}

uint8_t FanController::Read(uint8_t bank, uint8_t index) const {
  return bank < banks_.size() ? banks_[bank][index] : 0;
}

void FanController::Write(uint8_t bank, uint8_t index, uint8_t value) {
  if (bank >= banks_.size()) return;
  banks_[bank][index] = value;
  for (size_t channel = 0; channel < stored_curves_.size(); ++channel) {
    const uint8_t start_duty =
        fan_chip::IndexOf<SegmentRegisters>(channel, offsetof(SegmentRegisters, start_duty));
    if (bank == SegmentRegisters::kBank && index == start_duty) stored_curves_[channel].reset();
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
  using fan_chip::kSlopeBits;
  const auto main = *ReadAt<SegmentRegisters>(banks_[SegmentRegisters::kBank],
                                              fan_chip::IndexOf<SegmentRegisters>(channel, 0));
  const auto bend =
      *ReadAt<BendRegisters>(banks_[BendRegisters::kBank], fan_chip::IndexOf<BendRegisters>(channel, 0));
  if (main.stop_temperature != SegmentRegisters::kNeverStop && degrees < main.stop_temperature) return 0;
  if (degrees >= main.full_temperature) return kFullDuty;

  const int knee = bend.step & BendRegisters::kEnabled ? std::min<int>(degrees, bend.temperature) : degrees;
  const int rise = std::max(0, knee - main.start_temperature) * (main.slope & kSlopeBits) +
                   (degrees - knee) * ((main.slope + bend.step) & kSlopeBits);
  return std::min(kFullDuty, main.start_duty + rise / fan_chip::kSlopeUnit);
}

}  // namespace foyer::board
