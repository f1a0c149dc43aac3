#include "frontend/features/fan_channel.h"

#include <algorithm>

#include "platform/protocols/fan_chip_registers.h"
#include "platform/protocols/hardware_monitor.h"
#include "platform/support/protocol.h"

namespace foyer {
namespace {

using fan_chip::BendRegisters;
using fan_chip::SegmentRegisters;

constexpr uint8_t kSteepest = fan_chip::kSlopeBits;

struct Register {
  uint8_t bank;
  uint8_t index;  // Of the first channel.
  uint8_t channel_stride;
};

template <class Block>
constexpr Register Field(size_t offset) {
  return {Block::kBank, fan_chip::IndexOf<Block>(0, offset), Block::kStride};
}

// The curve's first segment,
constexpr Register kStopTemperature = Field<SegmentRegisters>(offsetof(SegmentRegisters, stop_temperature));
constexpr Register kStartTemperature = Field<SegmentRegisters>(offsetof(SegmentRegisters, start_temperature));
constexpr Register kFullTemperature = Field<SegmentRegisters>(offsetof(SegmentRegisters, full_temperature));
constexpr Register kStartDuty = Field<SegmentRegisters>(offsetof(SegmentRegisters, start_duty));
constexpr Register kSlope = Field<SegmentRegisters>(offsetof(SegmentRegisters, slope));
constexpr Register kHysteresis = Field<SegmentRegisters>(offsetof(SegmentRegisters, hysteresis));
// and the bends in it, of which only the first is used.
constexpr Register kBendTemperature = Field<BendRegisters>(offsetof(BendRegisters, temperature));
constexpr Register kBendStep = Field<BendRegisters>(offsetof(BendRegisters, step));
constexpr Register kBendOffset = Field<BendRegisters>(offsetof(BendRegisters, offset));
constexpr Register kSecondBendStep = Field<BendRegisters>(offsetof(BendRegisters, second_step));
constexpr Register kThirdBendStep = Field<BendRegisters>(offsetof(BendRegisters, third_step));

constexpr Register kAutomaticControl = Field<fan_chip::AutomaticControlRegister>(0);
constexpr Register kReload{fan_chip::ReloadRegister::kBank, fan_chip::ReloadRegister::kIndex, 0};

struct CurvePoint {
  uint8_t temperature;
  uint8_t duty;
};

CurvePoint PointOf(const FanCurve& curve, size_t index) {
  return {static_cast<uint8_t>(curve.temperature[index]), static_cast<uint8_t>(curve.duty[index])};
}

// In eighths of a duty step for each degree.
int Slope(CurvePoint from, CurvePoint to) {
  const int degrees = to.temperature - from.temperature;
  if (degrees <= 0) return kSteepest;
  const int rise = to.duty - from.duty;
  return rise / degrees * 8 + rise * 1000 / degrees % 1000 / 125;
}

// The chip knows no falling segment. Its slope is capped as the byte that it makes.
uint8_t CappedSlope(CurvePoint from, CurvePoint to) {
  const int slope = Slope(from, to);
  return std::min<int>(slope < 0 ? static_cast<uint8_t>(slope) : slope, kSteepest);
}

class FanChannel {
 public:
  FanChannel(HwMonitorIoProtocol& chip, uint8_t position) : chip_(chip), position_(position) {}

  void Program(const FanCurveRecord& record, FanMode mode, bool fan_off) {
    const FanCurve* curve = record.CurveOf(mode);
    if (!curve) return;
    const auto point = [curve](size_t index) { return PointOf(*curve, index); };
    if (mode == FanMode::kFullSpeed) {
      FanHwSetFullDuty();
    } else if (mode == FanMode::kManual) {
      FanHwWriteCurveWide(point(1), point(2), point(3));
      Write(kStopTemperature, fan_off ? point(1).temperature : SegmentRegisters::kNeverStop);
    } else if (record.control_type == 0) {
      FanHwWriteCurve(point(0), point(1), {point(2).temperature, kFullDuty});
    } else {
      FanHwWriteCurveShort(point(0), {point(1).temperature, kFullDuty});
    }
  }

 private:
  void FanHwWriteCurve(CurvePoint start, CurvePoint bend, CurvePoint end) {
    Write(kBendStep, 0);
    WriteFirstSegment(start, Slope(start, bend), end);
    WriteBend(bend, Slope(bend, end) - Slope(start, bend));
    Latch();
  }

  void FanHwWriteCurveShort(CurvePoint start, CurvePoint end) {
    WriteFirstSegment(start, Slope(start, end), end);
    Write(kBendStep, 0);
    Latch();
  }

  // A bend can only make the curve steeper, so one that flattens gives way to a straight line.
  void FanHwWriteCurveWide(CurvePoint start, CurvePoint bend, CurvePoint end) {
    uint8_t slope = CappedSlope(start, bend);
    int step = CappedSlope(bend, end) - slope;
    if (step < 0 && end.temperature > start.temperature) {
      slope = CappedSlope(start, end);
      step = 0;
    }
    Write(kBendStep, 0);
    WriteEnds(start, end);
    Write(kSlope, (Read(kSlope) & SegmentRegisters::kSlopeHighBit) | slope);
    WriteBend(bend, step);
    Latch();
  }

  void FanHwSetFullDuty() {
    Write(kStopTemperature, SegmentRegisters::kNeverStop);
    Write(kStartDuty, kFullDuty);
    Write(kBendStep, 0);
    ClearLaterBends();
  }

  void WriteFirstSegment(CurvePoint start, int slope, CurvePoint end) {
    Write(kStopTemperature, SegmentRegisters::kNeverStop);
    WriteEnds(start, end);
    Write(kSlope, slope & ~SegmentRegisters::kSlopeHighBit);
    Write(kHysteresis, 0);
  }

  void WriteEnds(CurvePoint start, CurvePoint end) {
    Write(kStartTemperature, start.temperature);
    Write(kFullTemperature, end.temperature);
    Write(kStartDuty, start.duty);
  }

  void WriteBend(CurvePoint bend, int step) {
    Write(kBendTemperature, bend.temperature);
    Write(kBendOffset, 0);
    Write(kBendStep, step | BendRegisters::kEnabled);
  }

  void ClearLaterBends() {
    Write(kSecondBendStep, 0);
    Write(kThirdBendStep, 0);
  }

  // Finishes a curve, and has the chip take it.
  void Latch() {
    ClearLaterBends();
    Write(kAutomaticControl, Read(kAutomaticControl) | fan_chip::AutomaticControlRegister::kOn);
    Write(kReload, Read(kReload) | fan_chip::ReloadRegister::kLatch);
    Write(kReload, Read(kReload) & ~fan_chip::ReloadRegister::kLatch);
  }

  uint8_t IndexOf(Register which) const { return which.index + position_ * which.channel_stride; }
  void Write(Register which, int value) {
    chip_.Write(which.bank, IndexOf(which), static_cast<uint8_t>(value));
  }
  uint8_t Read(Register which) {
    uint8_t value = 0;
    chip_.Read(which.bank, IndexOf(which), &value);
    return value;
  }

  HwMonitorIoProtocol& chip_;
  uint8_t position_;  // 0 for the first channel.
};

}  // namespace

void FanWriteCpuChannel(const FanCurveRecord& record, FanMode mode) {
  if (auto* chip = LocateProtocol<HwMonitorIoProtocol>()) FanChannel(*chip, 0).Program(record, mode, false);
}

void FanWriteChassisChannel(const FanCurveRecord& record, FanMode mode, bool fan_off) {
  if (auto* chip = LocateProtocol<HwMonitorIoProtocol>()) FanChannel(*chip, 1).Program(record, mode, fan_off);
}

}  // namespace foyer
