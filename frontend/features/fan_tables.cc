/*
 * Keeps a curve record for each fan and control type, and a second set, `active`, with the one in
 * use for each fan. LoadFanMonitorTables copies the board's two variables, fills both records of a
 * fan, copies the chosen one into `active` and publishes that. SelectFanRecord swaps the active
 * copy for the other control type. ApplyFanSetting goes the other way: it updates the records,
 * writes the choice back to the live variable and programs the chip through fan_channel. Since
 * `active` holds copies, a change to `records` does not show there until it is copied or made in
 * both.
 */
#include "frontend/features/fan_tables.h"

#include <algorithm>
#include <cstring>

#include "engine/boot/setup_interface.h"
#include "engine/data/allowed_values.h"
#include "frontend/features/fan_channel.h"
#include "platform/hardware.h"
#include "platform/protocols/fan_chip_program.h"
#include "platform/settings.h"
#include "platform/setup/fan_settings.h"
#include "platform/support/protocol.h"

namespace foyer {
namespace {

// The chassis header is driven by its voltage while the first has this bit and the second has not.
constexpr uint64_t kHeaderModeRegister = settings::kChassisFanHeaderBase;
constexpr uint64_t kHeaderDirectionRegister = settings::kChassisFanHeaderBase + 8;
constexpr uint32_t kHeaderBit = 1 << 3;

// `type` is also an index into kBoardMinimumDuty and, later, into `records`. Stopping the fan is
// supported for a chassis fan under DC control and for no other pairing.
constexpr FanCurveRecord FirstRecord(FanType fan, uint32_t type) {
  return {.fan_type = fan,
          .control_type = type,
          .fan_off_supported = fan == FanType::kChassis && type == kDcControl,
          .full_speed = {{0, 100, 100, 100, 100}, {kFullDuty, kFullDuty, kFullDuty, kFullDuty, kFullDuty}},
          .minimum_duty = static_cast<uint32_t>(kBoardMinimumDuty[type])};
}

// Both are in the order CPU, chassis.
FanCurveRecord records[][kFanControlTypes] = {
    {FirstRecord(FanType::kCpu, kPwmControl), FirstRecord(FanType::kCpu, kDcControl)},
    {FirstRecord(FanType::kChassis, kPwmControl), FirstRecord(FanType::kChassis, kDcControl)}};
// Handed out by address when published, so it must keep its place for as long as the protocol is
// installed. PWM is the choice until LoadFan or SelectFanRecord makes another.
FanMonitorTableProtocol active = {
    {FirstRecord(FanType::kCpu, kPwmControl), FirstRecord(FanType::kChassis, kPwmControl)}};

// The varstore need not have the reserved bytes after its last setting.
constexpr size_t kShortestSettings = offsetof(FanSettings, chassis.allow_stop) + 1;

// A working copy of both variables. Changes to `settings` reach the live variable through Store,
// while `config` is not written back.
struct LiveFanVariables {
  static std::optional<LiveFanVariables> Find() {
    const Result<MutableByteSpan> stored = SetupIfFindVariable(kFanSettingsVariable);
    const Result<MutableByteSpan> config = SetupIfFindVariable(kFanConfigVariable);
    // Both variables must be there and long enough, as the copies below read these sizes without a
    // further check.
    if (!stored || !config || stored->size() < kShortestSettings || config->size() < sizeof(FanConfig))
      return std::nullopt;
    LiveFanVariables variables{.stored = stored->first(kShortestSettings)};
    std::memcpy(&variables.settings, stored->data(), kShortestSettings);
    std::memcpy(&variables.config, config->data(), sizeof(FanConfig));
    return variables;
  }

  FanHeaderSettings& Header(FanType fan) { return fan == FanType::kCpu ? settings.cpu : settings.chassis; }
  // Writes the bytes that Find took and no more, so anything after the last setting in the
  // variable stays as it was.
  void Store() const { std::memcpy(stored.data(), &settings, stored.size()); }

  MutableByteSpan stored;
  FanSettings settings;
  FanConfig config;
};

// An explicit DC setting wins. A setting above kAutomatic, or a missing detection variable, gives
// PWM; otherwise the detection byte decides, where 1 means DC and any other value PWM.
uint32_t ChosenControlType(FanType fan, const FanHeaderSettings& header) {
  if (header.control == FanControlSetting::kDc) return kDcControl;
  const auto features = ReadVariable<DetectedFans>(kSetupHwmFeaturesVariable);
  if (!features || header.control > FanControlSetting::kAutomatic) return kPwmControl;
  return (fan == FanType::kCpu ? features->cpu_is_dc : features->chassis_is_dc) == 1 ? kDcControl
                                                                                     : kPwmControl;
}

// kOff means full speed whatever mode is stored beside it, which is how ApplyFanSetting saves that
// mode. A stored mode out of range falls back to standard.
FanMode ModeOf(const FanHeaderSettings& header) {
  if (header.control == FanControlSetting::kOff) return FanMode::kFullSpeed;
  const auto mode = static_cast<FanMode>(header.mode);
  return mode <= FanMode::kFullSpeed ? mode : FanMode::kStandard;
}

// Manual is left to LoadManualCurve, and full speed keeps the fixed curve from FirstRecord.
void LoadPresetCurves(FanCurveRecord& record, uint32_t type, const FanConfig& config) {
  for (const FanMode mode : {FanMode::kStandard, FanMode::kSilent, FanMode::kTurbo})
    *record.CurveOf(mode) = PresetFanCurve(config, record.fan_type, type, mode);
}

void LoadManualCurve(FanCurveRecord& record, uint32_t type, const FanHeaderSettings& header) {
  record.manual =
      ReadManualCurve(header, type, static_cast<int32_t>(record.minimum_duty), record.base_temperature);
}

void LoadFan(FanType fan, LiveFanVariables& variables) {
  const FanHeaderSettings& header = variables.Header(fan);
  const uint32_t chosen = ChosenControlType(fan, header);
  for (uint32_t type : {kPwmControl, kDcControl}) {
    FanCurveRecord& record = records[FanIndex(fan)][type];
    record.mode = ModeOf(header);
    // Both CPU records say automatic until ApplyFanSetting chooses PWM.
    record.control_type = fan == FanType::kCpu ? kAutomaticControl : type;
    record.fan_off = record.fan_off_supported ? header.allow_stop : 0;
    // Must come before LoadManualCurve, which reads the record's minimum duty. The record of the
    // other type keeps the minimum it had.
    if (type == chosen) record.minimum_duty = static_cast<uint32_t>(MinimumDuty(fan, type));
    LoadPresetCurves(record, type, variables.config);
    LoadManualCurve(record, type, header);
  }
  active.records[FanIndex(fan)] = records[FanIndex(fan)][chosen];
}

// Stores the three middle points; the first and last of the five are not saved. The upper point
// has one field for both control types, so saving it for PWM changes it for DC as well. With a
// minimum of 60, a lower duty of 50 is raised to 60, but an upper duty of 50 becomes 100 percent.
void StoreManualCurve(FanHeaderSettings& header, uint32_t type, const FanCurve& curve, int32_t minimum_duty) {
  header.lower_temperature_by_type[type] = curve.temperature[1];
  header.middle_temperature_by_type[type] = curve.temperature[2];
  header.upper_temperature = std::min(curve.temperature[3], kHottestManualPoint);
  header.lower_duty_by_type[type] = PercentOfDuty(std::max(curve.duty[1], minimum_duty));
  header.middle_duty_by_type[type] = PercentOfDuty(curve.duty[2]);
  header.upper_duty = curve.duty[3] < minimum_duty ? 100 : std::min(PercentOfDuty(curve.duty[3]), 100);
}

// On one handle for the life of the driver. Reinstalling tells the drivers that watch for the protocol.
void PublishFanMonitorTables() {
  static Handle handle = nullptr;
  if (handle) {
    const Status reinstalled =
        Boot().ReinstallProtocolInterface(handle, &FanMonitorTableProtocol::kGuid, &active, &active);
    // Any other result, even a failure, keeps the handle; only a missing interface leads to a new
    // installation.
    if (reinstalled != Status::kNotFound) return;
    handle = nullptr;  // Somebody took it away.
  }
  // A null handle makes the firmware create one. After a failure it is null again, so the next
  // call tries to install afresh.
  if (Failed(InstallProtocol<FanMonitorTableProtocol>(handle, &active))) handle = nullptr;
}

// Changes bit 3 alone: 0x1C becomes 0x14 when off, and 0x14 becomes 0x1C when on.
void SetHeaderBit(uint64_t address, bool on) {
  const uint32_t others = hardware::ReadMmio32(address) & ~kHeaderBit;
  hardware::WriteMmio32(address, on ? others | kHeaderBit : others);
}

}  // namespace

const FanCurveRecord& ActiveFanRecord(FanType fan) { return active.records[FanIndex(fan)]; }

void LoadFanMonitorTables() {
  // Tuning may have found since that a fan needs more than a stored curve gives.
  ReplaceUnsoundTables();
  if (std::optional<LiveFanVariables> variables = LiveFanVariables::Find()) {
    for (FanType fan : {FanType::kCpu, FanType::kChassis}) LoadFan(fan, *variables);
  }
  PublishFanMonitorTables();
}

void SelectFanRecord(FanType fan, uint32_t control_type) {
  const bool dc = control_type == kDcControl;
  // With kAutomaticControl the header is left as it is, though the PWM record is still selected.
  if (fan == FanType::kChassis && (dc || control_type == kPwmControl)) {
    SetHeaderBit(kHeaderModeRegister, dc);
    // PWM needs no change here, since clearing the mode bit is enough to end voltage control.
    if (dc) SetHeaderBit(kHeaderDirectionRegister, false);
  }
  active.records[FanIndex(fan)] = records[FanIndex(fan)][dc ? kDcControl : kPwmControl];
}

void ApplyFanSetting(FanType fan, FanMode mode, const FanCurve& manual, uint32_t control_type, bool fan_off) {
  std::optional<LiveFanVariables> variables = LiveFanVariables::Find();
  if (!variables) return;
  const bool cpu = fan == FanType::kCpu;
  const bool pwm = fan_chip::WrittenControlType(fan, control_type) == kPwmControl;
  const uint32_t type = pwm ? kPwmControl : kDcControl;
  FanCurveRecord& record = records[FanIndex(fan)][type];
  // This function does not swap the active record for that of `type`; SelectFanRecord does.
  FanCurveRecord& in_use = active.records[FanIndex(fan)];
  // A CPU record is loaded as kAutomaticControl, which FanChannel::Program would write by its path
  // without a bend.
  if (pwm) record.control_type = kPwmControl;
  in_use.mode = mode;

  FanHeaderSettings& header = variables->Header(fan);
  if (mode == FanMode::kFullSpeed) {
    // `header.mode` keeps the last mode other than full speed.
    header.control = FanControlSetting::kOff;
  } else {
    header.control = pwm ? FanControlSetting::kPwm : FanControlSetting::kDc;
    header.mode = static_cast<FanModeSetting>(mode);
  }
  if (mode == FanMode::kManual) {
    if (record.fan_off_supported) header.allow_stop = in_use.fan_off = fan_off;
    // Set in both places, so that a later SelectFanRecord does not bring back the old curve.
    record.manual = in_use.manual = manual;
    StoreManualCurve(header, type, manual, in_use.minimum_duty);
  }
  variables->Store();
  // The mode is passed separately because `record.mode` is not updated here. Under PWM the chassis
  // fan is not allowed to stop.
  cpu ? FanWriteCpuChannel(record, mode) : FanWriteChassisChannel(record, mode, fan_off && !pwm);
}

}  // namespace foyer
