// The board's fan variables, which its forms and the fan page both edit.
#pragma once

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

// What fan tuning found: the lowest duty, in percent, at which each fan keeps turning.
struct FanCalibration {
  uint8_t cpu;
  uint8_t chassis;
};
inline constexpr Guid FanCalibrationVariableGuid = "B53E7A19-C4D2-4F80-9E61-2A8D07F3C6B5"_guid;
inline constexpr VariableName kFanCalibrateDataVariable{u"FanCalibrateData", FanCalibrationVariableGuid};

// The control type with which each fan was tuned.
enum class CalibratedAs : uint32_t { kNone, kDc, kPwm };
struct FanCalibrationFlags {
  CalibratedAs cpu;
  CalibratedAs chassis;
};
inline constexpr VariableName kFanCalibrateFlagVariable{u"FanCalibrateFlag", SetupVariableGuid};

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
