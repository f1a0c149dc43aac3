// The board's fan variables, which its forms and the fan page both edit.
#pragma once

#include <algorithm>
#include <array>

#include "platform/protocols/fan_chip_registers.h"
#include "platform/protocols/fan_curve.h"
#include "platform/setup/variables.h"

namespace foyer {

// The members of `by_type` arrays: control type 0 (PWM), then control type 1 (DC).
inline constexpr size_t kFanControlTypes = 2;

enum class FanControlSetting : uint8_t { kOff, kAutomatic, kDc, kPwm };
enum class FanModeSetting : uint8_t { kStandard, kSilent, kTurbo, kManual };

// Temperatures are in degrees Celsius, duties in percent.
struct FanHeaderSettings {
  FanControlSetting control;  // kOff runs the fan at full speed.
  FanModeSetting mode;
  uint8_t reserved1[2];
  uint8_t low_speed_limit;  // (n + 1) x 100 RPM; 0 for none.
  uint8_t upper_temperature;
  uint8_t upper_duty;
  uint8_t middle_temperature_by_type[kFanControlTypes];
  uint8_t middle_duty_by_type[kFanControlTypes];
  uint8_t lower_temperature_by_type[kFanControlTypes];
  uint8_t lower_duty_by_type[kFanControlTypes];
  uint8_t allow_stop;  // Chassis fan only.
  uint8_t reserved2[2];
};

struct FanSettings {
  FanHeaderSettings cpu;
  FanHeaderSettings chassis;
};
static_assert(offsetof(FanSettings, chassis) == 18 && offsetof(FanSettings, chassis.allow_stop) == 33);
inline constexpr VariableName kFanSettingsVariable{u"WFan", SetupVariableGuid};

struct StandardFanCurve {
  uint8_t temperatures[5];
  uint8_t duties[4];  // 0 to 255; the fifth is always 255.
};

struct FanConfig {
  StandardFanCurve cpu_by_type[kFanControlTypes];
  StandardFanCurve chassis_by_type[kFanControlTypes];
  uint8_t turbo_offsets_by_type[kFanControlTypes][5];   // Subtracted from the temperatures.
  uint8_t silent_offsets_by_type[kFanControlTypes][5];  // Added to them.
};
static_assert(offsetof(FanConfig, turbo_offsets_by_type) == 36 && sizeof(FanConfig) == 56);
inline constexpr VariableName kFanConfigVariable{u"WFanConfig", SetupVariableGuid};

inline constexpr int32_t kHottestFanCurvePoint = 100;

// A preset mode's curve as the table gives it to a fan of one control type: the Standard curve as stored, or
// moved by the offsets of Turbo or Silent. It ends at full duty.
constexpr FanCurve PresetFanCurve(const FanConfig& table, FanType fan, uint32_t control_type, FanMode mode) {
  const StandardFanCurve& standard =
      (fan == FanType::kCpu ? table.cpu_by_type : table.chassis_by_type)[control_type];
  FanCurve curve{};
  for (size_t point = 0; point < FanCurve::kPoints; ++point) {
    curve.temperature[point] = standard.temperatures[point];
    if (mode == FanMode::kTurbo) curve.temperature[point] -= table.turbo_offsets_by_type[control_type][point];
    if (mode == FanMode::kSilent)
      curve.temperature[point] += table.silent_offsets_by_type[control_type][point];
    curve.duty[point] = point < std::size(standard.duties) ? standard.duties[point] : kFullDuty;
  }
  return curve;
}

// What fan tuning found: the lowest duty, in percent, at which each fan keeps turning.
struct FanCalibration {
  uint8_t cpu;
  uint8_t chassis;
};
// More than full duty is nothing that tuning finds, but what an interrupted write leaves: that fan counts as
// not tuned.
constexpr bool IsCalibrationResult(uint8_t percent) { return percent <= 100; }
inline constexpr Guid FanCalibrationVariableGuid = "B53E7A19-C4D2-4F80-9E61-2A8D07F3C6B5"_guid;
inline constexpr VariableName kFanCalibrateDataVariable{u"FanCalibrateData", FanCalibrationVariableGuid};

// The control type with which each fan was tuned.
enum class CalibratedAs : uint32_t { kNone, kDc, kPwm };
struct FanCalibrationFlags {
  CalibratedAs cpu;
  CalibratedAs chassis;
};
inline constexpr VariableName kFanCalibrateFlagVariable{u"FanCalibrateFlag", SetupVariableGuid};

// The duty at which the board takes a fan of each control type to keep turning until tuning has found the
// fan's own. Its preset curves start there.
inline constexpr std::array<int32_t, kFanControlTypes> kBoardMinimumDuty = {51, 153};

// The lowest duty at which the fan keeps turning: what tuning found with that control type, else the
// board's own minimum.
inline int32_t MinimumDuty(FanType fan, uint32_t control_type) {
  const auto data = ReadVariable<FanCalibration>(kFanCalibrateDataVariable);
  const auto flags = ReadVariable<FanCalibrationFlags>(kFanCalibrateFlagVariable);
  const bool cpu = fan == FanType::kCpu;
  const CalibratedAs wanted = control_type == kDcControl ? CalibratedAs::kDc : CalibratedAs::kPwm;
  if (!data || !flags || (cpu ? flags->cpu : flags->chassis) != wanted)
    return kBoardMinimumDuty[control_type];
  const uint8_t percent = cpu ? data->cpu : data->chassis;
  return IsCalibrationResult(percent) ? DutyOfPercent(percent) : kBoardMinimumDuty[control_type];
}

// The manual curve's duties in percent, from its lowest point up, as a fan follows them: none below the
// fan's minimum duty or the one before, as dragging the points on the fan page keeps them, since no header
// follows a curve that falls. The stored percentages may be anything that their questions take.
inline std::array<uint8_t, 3> ManualDutyPercents(const FanHeaderSettings& header, uint32_t control_type,
                                                 int32_t minimum_duty) {
  std::array percents{header.lower_duty_by_type[control_type], header.middle_duty_by_type[control_type],
                      header.upper_duty};
  uint8_t floor = static_cast<uint8_t>(PercentOfDuty(minimum_duty));
  for (uint8_t& percent : percents) floor = percent = std::max(percent, floor);
  return percents;
}

// The manual curve runs from the base temperature to full duty at this one, its points this far apart.
inline constexpr int32_t kHottestManualPoint = 75;
inline constexpr int32_t kManualPointsApart = 5;

// Keeps the temperatures rising from `base`, within what the chip can follow. Temperatures count as
// unsigned, as the chip's bytes do.
constexpr void ClampManualCurve(FanCurve& curve, uint32_t base) {
  auto& degrees = curve.temperature;
  degrees[0] = base;
  for (size_t i = 1; i < FanCurve::kPoints; ++i)
    degrees[i] = std::max<uint32_t>(degrees[i], base + kManualPointsApart * (i - 1));
  degrees[4] = std::min<uint32_t>(degrees[4], kHottestManualPoint);
  degrees[3] = std::min<uint32_t>(degrees[3], degrees[4]);
  degrees[2] = std::min<uint32_t>(degrees[2], degrees[3] - kManualPointsApart);
  degrees[1] = std::min<uint32_t>(degrees[1], degrees[2] - kManualPointsApart);
}

// The stored manual curve of a header of the control type, read as the fan page draws it, the page applies
// it and the board follows it at start: from the base temperature at the fan's minimum duty, through the
// three stored points with duties as `ManualDutyPercents` reads them, to full duty, its temperatures
// clamped by `ClampManualCurve`. The stored temperatures may be anything that their questions take, in any
// order. The board's records start their manual curves at 0 degrees.
inline FanCurve ReadManualCurve(const FanHeaderSettings& header, uint32_t control_type, int32_t minimum_duty,
                                uint32_t base = 0) {
  const auto [lower, middle, upper] = ManualDutyPercents(header, control_type, minimum_duty);
  const auto duty = [](uint8_t percent) { return DutyOfPercent(std::min<int>(percent, 100)); };
  FanCurve curve{.temperature = {0, header.lower_temperature_by_type[control_type],
                                 header.middle_temperature_by_type[control_type], header.upper_temperature,
                                 kHottestManualPoint},
                 .duty = {minimum_duty, duty(lower), duty(middle), duty(upper), kFullDuty}};
  ClampManualCurve(curve, base);
  return curve;
}

// In a preset mode a header follows a curve up to this point, from which its chip gives full duty: the third
// point with PWM, where the curve bends once, and the second otherwise.
constexpr size_t FullDutyPoint(uint32_t control_type) { return control_type == kPwmControl ? 2 : 1; }

// Whether a header of the control type could follow the preset curve: its temperatures rise from one point
// to the next, from 0 to 100 degrees; its duties start at `lowest_duty` or above, never fall, climb no faster
// than the chip's steepest slope and are full from the header's full duty point on.
constexpr bool IsFollowable(const FanCurve& curve, uint32_t control_type, int32_t lowest_duty) {
  const auto& degrees = curve.temperature;
  const auto& duties = curve.duty;
  if (degrees.front() < 0 || degrees.back() > kHottestFanCurvePoint || duties.front() < lowest_duty)
    return false;
  for (size_t point = 1; point < FanCurve::kPoints; ++point) {
    const int32_t warmer = degrees[point] - degrees[point - 1];
    const int32_t faster = duties[point] - duties[point - 1];
    if (warmer <= 0 || faster < 0 || faster * fan_chip::kSlopeUnit >= (fan_chip::kSlopeBits + 1) * warmer)
      return false;
  }
  return std::ranges::all_of(duties.begin() + FullDutyPoint(control_type), duties.end(),
                             [](int32_t duty) { return duty == kFullDuty; });
}

// A duty for each fan and control type, the CPU fan's first.
using FanDuties = std::array<std::array<int32_t, kFanControlTypes>, 2>;
constexpr size_t FanIndex(FanType fan) { return fan == FanType::kChassis; }

inline constexpr FanDuties kBoardMinimumDuties = {kBoardMinimumDuty, kBoardMinimumDuty};

// What `MinimumDuty` gives for each.
inline FanDuties StoredMinimumDuties() {
  FanDuties duties{};
  for (uint32_t type = 0; type < kFanControlTypes; ++type) {
    for (const FanType fan : {FanType::kCpu, FanType::kChassis})
      duties[FanIndex(fan)][type] = MinimumDuty(fan, type);
  }
  return duties;
}

// The lowest duty that a preset curve may give each fan: as low as it is known to turn, at the board's own
// minimum or lower where tuning found it turning lower. No floor lies above the board's own, whose curves are
// the ones that a stored table gives way to.
inline FanDuties StoredDutyFloors() {
  FanDuties floors = StoredMinimumDuties();
  for (size_t fan = 0; fan < floors.size(); ++fan) {
    for (uint32_t type = 0; type < kFanControlTypes; ++type)
      floors[fan][type] = std::min(floors[fan][type], kBoardMinimumDuties[fan][type]);
  }
  return floors;
}

// Whether every preset curve that the table gives, to either fan of either control type, is one that the
// fan could follow, with duties no lower than its floor. NVRAM holds what an interrupted write or another
// program left, so the driver and the board follow a stored table only when it is, and the board's default
// table otherwise.
constexpr bool IsFollowable(const FanConfig& table, const FanDuties& floors) {
  for (const FanType fan : {FanType::kCpu, FanType::kChassis}) {
    for (uint32_t type = 0; type < kFanControlTypes; ++type) {
      for (const FanMode mode : {FanMode::kStandard, FanMode::kSilent, FanMode::kTurbo}) {
        const int32_t floor = floors[FanIndex(fan)][type];
        if (!IsFollowable(PresetFanCurve(table, fan, type, mode), type, floor)) return false;
      }
    }
  }
  return true;
}

// 1 where the board found a DC fan.
struct DetectedFans {
  uint8_t cpu_is_dc;
  uint8_t reserved1;
  uint8_t chassis_is_dc;
  uint8_t reserved2[4];
};
static_assert(sizeof(DetectedFans) == 7);
inline constexpr VariableName kSetupHwmFeaturesVariable{u"SetupHWMFeatures", SetupVariableGuid};

}  // namespace foyer
