#include "board/monitor/fan_controller.h"

#include <algorithm>
#include <utility>

#include "platform/protocols/fan_chip_program.h"
#include "platform/support/bytes.h"

namespace foyer::board {
namespace {

using fan_chip::BendRegisters;
using fan_chip::ChannelProgram;
using fan_chip::SegmentRegisters;

// What the board's firmware programs for a header's stored settings.
ChannelProgram StoredProgram(const FanHeaderSettings& header, FanType fan, const FanConfig& config,
                             const FanDuties& minimum_duties) {
  if (header.control == FanControlSetting::kOff) return fan_chip::FullDutyProgram();
  const uint32_t type = header.control == FanControlSetting::kDc ? kDcControl : kPwmControl;
  if (header.mode == FanModeSetting::kManual) {
    const FanCurve manual = ReadManualCurve(header, type, minimum_duties[FanIndex(fan)][type]);
    const bool stops = fan == FanType::kChassis && type == kDcControl && header.allow_stop;
    return fan_chip::ProgramOf(manual, FanMode::kManual, type, stops);
  }
  const auto mode = static_cast<FanMode>(header.mode);
  return fan_chip::ProgramOf(PresetFanCurve(config, fan, type, mode), mode, type, false);
}

}  // namespace

FanController::FanController(const FanSettings& settings, const FanConfig& config,
                             const FanDuties& minimum_duties) {
  Program(std::to_underlying(Fan::kCpu), StoredProgram(settings.cpu, FanType::kCpu, config, minimum_duties));
  Program(std::to_underlying(Fan::kChassis),
          StoredProgram(settings.chassis, FanType::kChassis, config, minimum_duties));
}

void FanController::Program(size_t channel, const ChannelProgram& program) {
  std::ranges::copy(AsBytes(program.segment), banks_[SegmentRegisters::kBank].begin() +
                                                  fan_chip::IndexOf<SegmentRegisters>(channel, 0));
  std::ranges::copy(AsBytes(program.bend),
                    banks_[BendRegisters::kBank].begin() + fan_chip::IndexOf<BendRegisters>(channel, 0));
}

uint8_t FanController::Read(uint8_t bank, uint8_t index) const {
  return bank < banks_.size() ? banks_[bank][index] : 0;
}

void FanController::Write(uint8_t bank, uint8_t index, uint8_t value) {
  if (bank < banks_.size()) banks_[bank][index] = value;
}

int FanController::DutyAt(Fan fan, int degrees) const {
  return FollowRegisters(std::to_underlying(fan), degrees);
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
