// What Foyer programs into a channel of the monitor chip for a fan's curve, and the line that the fan then
// follows. The writers program these values, the board programs them at start from the stored settings, and
// the charts draw the line, so that a chart shows what the fan does with the registers written.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/protocols/fan_chip_registers.h"
#include "platform/protocols/fan_curve.h"

namespace foyer::fan_chip {

// The values of one channel's two blocks. A writer writes those of its kind of curve and leaves the others.
struct ChannelProgram {
  SegmentRegisters segment;
  BendRegisters bend;
};

struct CurvePoint {
  uint8_t temperature;
  uint8_t duty;
};

constexpr CurvePoint PointOf(const FanCurve& curve, size_t index) {
  return {static_cast<uint8_t>(curve.temperature[index]), static_cast<uint8_t>(curve.duty[index])};
}

// In eighths of a duty step for each degree. A zero or falling temperature step has the steepest.
constexpr int Slope(CurvePoint from, CurvePoint to) {
  const int degrees = to.temperature - from.temperature;
  if (degrees <= 0) return kSlopeBits;
  const int rise = to.duty - from.duty;
  return rise / degrees * kSlopeUnit + rise * 1000 / degrees % 1000 / (1000 / kSlopeUnit);
}

// The chip knows no falling segment. Its slope is capped as the byte that it makes.
constexpr uint8_t CappedSlope(CurvePoint from, CurvePoint to) {
  const int slope = Slope(from, to);
  return static_cast<uint8_t>(std::min<int>(slope < 0 ? static_cast<uint8_t>(slope) : slope, kSlopeBits));
}

// The CPU header takes automatic control as PWM.
constexpr uint32_t WrittenControlType(FanType fan, uint32_t control_type) {
  return fan == FanType::kCpu && control_type == kAutomaticControl ? kPwmControl : control_type;
}

// Full duty at any temperature.
constexpr ChannelProgram FullDutyProgram() {
  return {.segment = {.stop_temperature = SegmentRegisters::kNeverStop, .start_duty = kFullDuty}};
}

// A preset curve of PWM: from its first point, bent at the second, to full duty at the third.
constexpr ChannelProgram ThreePointProgram(CurvePoint start, CurvePoint bend, CurvePoint end) {
  const int slope = Slope(start, bend);
  return {.segment = {.stop_temperature = SegmentRegisters::kNeverStop,
                      .start_temperature = start.temperature,
                      .full_temperature = end.temperature,
                      .start_duty = start.duty,
                      .slope = static_cast<uint8_t>(slope & ~SegmentRegisters::kSlopeHighBit)},
          .bend = {.temperature = bend.temperature,
                   .step = static_cast<uint8_t>((Slope(bend, end) - slope) | BendRegisters::kEnabled)}};
}

// A preset curve of DC: straight from its first point to full duty at the second.
constexpr ChannelProgram TwoPointProgram(CurvePoint start, CurvePoint end) {
  return {.segment = {.stop_temperature = SegmentRegisters::kNeverStop,
                      .start_temperature = start.temperature,
                      .full_temperature = end.temperature,
                      .start_duty = start.duty,
                      .slope = static_cast<uint8_t>(Slope(start, end) & ~SegmentRegisters::kSlopeHighBit)}};
}

// The manual curve: from its first point, through the second, to the third, from which the chip gives full
// duty. A bend can only make the curve steeper, so one that flattens gives way to a straight line.
constexpr ChannelProgram WideProgram(CurvePoint start, CurvePoint bend, CurvePoint end, bool stops) {
  uint8_t slope = CappedSlope(start, bend);
  int step = CappedSlope(bend, end) - slope;
  if (step < 0 && end.temperature > start.temperature) {
    slope = CappedSlope(start, end);
    step = 0;
  }
  return {.segment = {.stop_temperature = stops ? start.temperature : SegmentRegisters::kNeverStop,
                      .start_temperature = start.temperature,
                      .full_temperature = end.temperature,
                      .start_duty = start.duty,
                      .slope = slope},
          .bend = {.temperature = bend.temperature,
                   .step = static_cast<uint8_t>(step | BendRegisters::kEnabled)}};
}

// What a channel is programmed with for the curve of `mode`: Manual from its inner points, the presets by the
// header's control type. `stops` lets a manual curve stand the fan still below its first point.
constexpr ChannelProgram ProgramOf(const FanCurve& curve, FanMode mode, uint32_t control_type, bool stops) {
  const auto point = [&](size_t index) { return PointOf(curve, index); };
  const auto full_at = [&](size_t index) { return CurvePoint{point(index).temperature, kFullDuty}; };
  if (mode == FanMode::kFullSpeed) return FullDutyProgram();
  if (mode == FanMode::kManual) return WideProgram(point(1), point(2), point(3), stops);
  if (control_type == kPwmControl) return ThreePointProgram(point(0), point(1), full_at(2));
  return TwoPointProgram(point(0), full_at(1));
}

// What applying a fan's curve programs, for a header of the control type with the fan-off flag: the CPU
// header takes automatic control as PWM, and only a DC header stops its fan below the first manual point.
constexpr ChannelProgram AppliedProgram(const FanCurve& curve, FanMode mode, FanType fan,
                                        uint32_t control_type, bool fan_off) {
  const uint32_t written = WrittenControlType(fan, control_type);
  return ProgramOf(curve, mode, written, fan_off && written == kDcControl);
}

// A corner of the line that a fan follows, in degrees and duty steps. Between two corners it is straight.
struct FollowedPoint {
  double degrees;
  double duty;

  friend bool operator==(const FollowedPoint&, const FollowedPoint&) = default;
};

// The fan's duty from 0 to `hottest` degrees: standing below the stop temperature; at the start duty up to
// the start temperature, from which it rises by the slope, by the slope and the step from the bend on; full
// from the full temperature on, or once it gets there. Where the duty jumps, two corners share a temperature.
inline std::vector<FollowedPoint> FollowedLine(const ChannelProgram& program, int hottest = 100) {
  const SegmentRegisters& segment = program.segment;
  const bool bends = program.bend.step & BendRegisters::kEnabled;
  const double start = segment.start_temperature;
  const double bend = bends ? std::max<double>(program.bend.temperature, start) : hottest;
  const double first_slope = (segment.slope & kSlopeBits) / double{kSlopeUnit};
  const double second_slope = ((segment.slope + program.bend.step) & kSlopeBits) / double{kSlopeUnit};
  const auto rising = [&](double degrees) {
    const double rise = first_slope * std::clamp(degrees - start, 0.0, bend - start) +
                        second_slope * std::max(0.0, degrees - bend);
    return std::min<double>(kFullDuty, segment.start_duty + rise);
  };
  const bool stops = segment.stop_temperature != SegmentRegisters::kNeverStop;
  const double stop = stops ? segment.stop_temperature : 0;
  const double full = segment.full_temperature;
  // Just below a temperature, and at it.
  const auto before = [&](double degrees) {
    return stops && degrees <= stop ? 0 : degrees > full ? kFullDuty : rising(degrees);
  };
  const auto at = [&](double degrees) {
    return stops && degrees < stop ? 0 : degrees >= full ? kFullDuty : rising(degrees);
  };

  std::vector<double> corners{0, start, bend, full, static_cast<double>(hottest)};
  if (stops) corners.push_back(stop);
  // Where the rise reaches full duty.
  if (first_slope > 0) corners.push_back(start + (kFullDuty - segment.start_duty) / first_slope);
  if (second_slope > 0) corners.push_back(bend + (kFullDuty - rising(bend)) / second_slope);
  std::erase_if(corners, [&](double degrees) { return degrees < 0 || degrees > hottest; });
  std::ranges::sort(corners);
  const auto [first_same, last_same] = std::ranges::unique(corners);
  corners.erase(first_same, last_same);

  std::vector<FollowedPoint> line;
  for (const double degrees : corners) {
    if (degrees > 0 && before(degrees) != at(degrees)) line.push_back({degrees, before(degrees)});
    line.push_back({degrees, at(degrees)});
  }
  return line;
}

}  // namespace foyer::fan_chip
