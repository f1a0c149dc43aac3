/*
 * Turns one stored fan curve into register writes for a single channel of the monitor chip. The
 * two public functions locate the chip's protocol, build a FanChannel that lives for one call, and
 * pass the record to Program. Program takes its values from fan_chip::ProgramOf and picks one of
 * four write sequences by mode and control type. Three of them end in Latch, which turns on
 * automatic control and pulses the reload bit. The order of writes within a sequence matters,
 * because the bend steps are cleared before the segment they apply to is changed.
 */
#include "frontend/features/fan_channel.h"

#include "platform/protocols/fan_chip_program.h"
#include "platform/protocols/hardware_monitor.h"
#include "platform/support/protocol.h"

namespace foyer {
namespace {

using fan_chip::BendRegisters;
using fan_chip::ChannelProgram;
using fan_chip::SegmentRegisters;

// Address of a register as seen from channel 0; FanChannel::IndexOf moves it to the channel in
// use.
struct Register {
  uint8_t bank;
  uint8_t index;  // Of the first channel.
  uint8_t channel_stride;
};

// Takes bank and stride from the register block, and the index from the member's offset, so a
// constant follows its struct's layout.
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
// Stride 0: both channels share this register, so it is read and merged rather than overwritten.
constexpr Register kReload{fan_chip::ReloadRegister::kBank, fan_chip::ReloadRegister::kIndex, 0};

class FanChannel {
 public:
  FanChannel(HwMonitorIoProtocol& chip, uint8_t position) : chip_(chip), position_(position) {}

  // The values come from ProgramOf; each kind of curve writes its own registers, in the chip's order.
  void Program(const FanCurveRecord& record, FanMode mode, bool fan_off) {
    // A mode without a curve leaves the chip untouched.
    const FanCurve* curve = record.CurveOf(mode);
    if (!curve) return;
    const ChannelProgram program = fan_chip::ProgramOf(*curve, mode, record.control_type, fan_off);
    // Full speed and manual are tested before the control type, so they use the same sequence for
    // PWM and DC. In the other modes anything but kPwmControl, kAutomaticControl included, takes
    // the short path without a bend.
    if (mode == FanMode::kFullSpeed) {
      FanHwSetFullDuty(program.segment);
    } else if (mode == FanMode::kManual) {
      FanHwWriteCurveWide(program);
    } else if (record.control_type == kPwmControl) {
      FanHwWriteCurve(program);
    } else {
      FanHwWriteCurveShort(program.segment);
    }
  }

 private:
  void FanHwWriteCurve(const ChannelProgram& program) {
    // The old step goes first, so it is not applied to a half-written segment. WriteBend sets the
    // new step last, once its temperature and offset are in place.
    Write(kBendStep, 0);
    WriteFirstSegment(program.segment);
    WriteBend(program.bend);
    Latch();
  }

  void FanHwWriteCurveShort(const SegmentRegisters& segment) {
    WriteFirstSegment(segment);
    Write(kBendStep, 0);
    Latch();
  }

  // The slope register's high bit is the chip's own, and stays.
  void FanHwWriteCurveWide(const ChannelProgram& program) {
    Write(kBendStep, 0);
    WriteEnds(program.segment);
    Write(kSlope, (Read(kSlope) & SegmentRegisters::kSlopeHighBit) | program.segment.slope);
    WriteBend(program.bend);
    Latch();
    // Written after the latch here, unlike in WriteFirstSegment. This path does not write the
    // hysteresis register, which keeps its earlier value.
    Write(kStopTemperature, program.segment.stop_temperature);
  }

  // Leaves start and full temperature, slope and hysteresis as they were, and does not go through
  // Latch.
  void FanHwSetFullDuty(const SegmentRegisters& segment) {
    Write(kStopTemperature, segment.stop_temperature);
    Write(kStartDuty, segment.start_duty);
    Write(kBendStep, 0);
    ClearLaterBends();
  }

  void WriteFirstSegment(const SegmentRegisters& segment) {
    Write(kStopTemperature, segment.stop_temperature);
    WriteEnds(segment);
    Write(kSlope, segment.slope);
    Write(kHysteresis, segment.hysteresis);
  }

  void WriteEnds(const SegmentRegisters& segment) {
    Write(kStartTemperature, segment.start_temperature);
    Write(kFullTemperature, segment.full_temperature);
    Write(kStartDuty, segment.start_duty);
  }

  void WriteBend(const BendRegisters& bend) {
    Write(kBendTemperature, bend.temperature);
    Write(kBendOffset, bend.offset);
    Write(kBendStep, bend.step);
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
    // Clearing the bit ends the pulse, so the next Latch can raise it again.
    Write(kReload, Read(kReload) & ~fan_chip::ReloadRegister::kLatch);
  }

  // With index 0x20 and stride 0x10, for example, position 1 gives 0x30.
  uint8_t IndexOf(Register which) const { return which.index + position_ * which.channel_stride; }
  // Takes an int because the bit operations of the callers promote to int; the low eight bits are
  // written.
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

// The CPU fan is on channel 0 and passes false for fan_off; the chassis fan is on channel 1 and
// may ask to stop.
void FanWriteCpuChannel(const FanCurveRecord& record, FanMode mode) {
  if (auto* chip = LocateProtocol<HwMonitorIoProtocol>()) FanChannel(*chip, 0).Program(record, mode, false);
}

void FanWriteChassisChannel(const FanCurveRecord& record, FanMode mode, bool fan_off) {
  if (auto* chip = LocateProtocol<HwMonitorIoProtocol>()) FanChannel(*chip, 1).Program(record, mode, fan_off);
}

}  // namespace foyer
