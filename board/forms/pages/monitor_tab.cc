// Live readings, and the fan settings in a form that needs no pointer.
#include "board/forms/live_texts.h"
#include "board/forms/pages/pages.h"
#include "platform/support/text.h"

namespace foyer::board::pages {
namespace {

// The driver keeps calling back the interactive choices of this page, and shows one whose third option is a
// status marker as that marker's text.
Row LiveReading(StringId prompt) {
  // The readings all use the one field `state::kReading`, so the prompt alone tells the rows
  // apart, and each row needs a prompt of its own.
  const Text marker(ValueSlot(prompt), Narrow(StatusMarker({u"N/A"})));
  return Choice(prompt, state::kReading, {{"-", 0}, {"-", 1}, {marker, 2}}).Help(kReadingHelp).Interactive();
}

// Builds the rows that both fan headers share. They come back as a list, not as a finished
// submenu, so that ChassisFan can append a row of its own.
Rows FanRows(const FanHeaderSettings& fan, StringId control_prompt, StringId mode_prompt) {
  using Control = FanControlSetting;
  using Mode = FanModeSetting;
  const Condition off = Is(fan.control, Control::kOff);
  // Mode keeps its value while it is greyed, so Manual alone is not enough to show the curve: with
  // control Disabled and mode still Manual, the curve rows must stay hidden.
  const Condition no_curve = off || !Is(fan.mode, Mode::kManual);
  const auto temperature = [&](StringId prompt, Field field) {
    return Number(prompt, field, 0, 75).Help(kCurveHelp).HiddenIf(no_curve);
  };
  const auto duty = [&](StringId prompt, Field field) {
    return Number(prompt, field, 0, 100).Help(kCurveHelp).HiddenIf(no_curve);
  };

  Rows rows{
      Choice(control_prompt, fan.control,
             {{kDisabled, Control::kOff},
              {kAuto, Control::kAutomatic},
              {"DC", Control::kDc},
              {"PWM", Control::kPwm}})
          .Help(kFanControlHelp),
      Choice(mode_prompt, fan.mode,
             {{kStandard, Mode::kStandard},
              {kSilent, Mode::kSilent},
              {kTurbo, Mode::kTurbo},
              {kManual, Mode::kManual}})
          .Help(kFanModeHelp)
          .GreyedIf(off),
      Choice(
          kLowSpeedWarning, fan.low_speed_limit,
          {{kDisabled, 0}, {"200 RPM", 1}, {"300 RPM", 2}, {"400 RPM", 3}, {"500 RPM", 4}, {"600 RPM", 5}}),
      temperature(kUpperTemperature, fan.upper_temperature),
      duty(kUpperDuty, fan.upper_duty),
  };
  // The two lower points are kept apart for PWM and for DC fans.
  const Condition dc = Is(fan.control, Control::kDc);
  // Indexed like the `_by_type` arrays, PWM first and DC second. Whatever is not DC counts as the
  // first type: with control Auto this is {false, true}, so the rows of index 0 remain, provided
  // that the mode is Manual.
  const Condition other_type[kFanControlTypes] = {dc, !dc};
  for (size_t type = 0; type < kFanControlTypes; ++type) {
    // Both passes use the same prompts on different fields, and the two conditions are opposites,
    // so at most one row of each pair shows. Switching from PWM to DC swaps the field behind
    // "middle duty" (default 55 for PWM, 75 for DC) and leaves the other field's value alone.
    rows.push_back(
        temperature(kMiddleTemperature, fan.middle_temperature_by_type[type]).HiddenIf(other_type[type]));
    rows.push_back(duty(kMiddleDuty, fan.middle_duty_by_type[type]).HiddenIf(other_type[type]));
    rows.push_back(
        temperature(kLowerTemperature, fan.lower_temperature_by_type[type]).HiddenIf(other_type[type]));
    rows.push_back(duty(kLowerDuty, fan.lower_duty_by_type[type]).HiddenIf(other_type[type]));
  }
  return rows;
}

Row ChassisFan() {
  const FanHeaderSettings& fan = kFans.chassis;
  Rows rows = FanRows(fan, kChassisFanControl, kChassisFanMode);
  // Needs DC chosen outright: Auto hides this row even in Manual mode.
  rows.push_back(
      Switch(kAllowFanStop, fan.allow_stop)
          .HiddenIf(!(Is(fan.control, FanControlSetting::kDc) && Is(fan.mode, FanModeSetting::kManual))));
  return Submenu(kChassisFan, kChassisFanForm, std::move(rows)).Help(kFanHelp);
}

}  // namespace

Row MonitorTab() {
  return Submenu(
      kMonitor, kMonitorForm,
      {
          LiveReading(kCpuTemperature),
          LiveReading(kBoardTemperature),
          LiveReading(kCpuFanSpeed),
          LiveReading(kChassisFanSpeed),
          LiveReading(kCoreRail),
          LiveReading(kRail3V3),
          LiveReading(kRail5V),
          LiveReading(kRail12V),
          Separator(),
          Submenu(kCpuFan, kCpuFanForm, FanRows(kFans.cpu, kCpuFanControl, kCpuFanMode)).Help(kFanHelp),
          ChassisFan(),
      });
}

}  // namespace foyer::board::pages
