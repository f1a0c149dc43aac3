// Clocks, memory timings and voltages. The driver adds live values to some of these rows, by their prompts'
// ids.
#include <format>

#include "board/forms/pages/pages.h"

namespace foyer::board::pages {
namespace {

// The markup that shows an option in colours of its own: the text's length, its colour and that of the field.
std::string Cautioned(const std::string& text) {
  // The length is written as two hexadecimal digits and must match the text that follows: "1.20 V"
  // has 6 characters and gives "06". It counts bytes, which equals characters only for plain ASCII
  // text such as these voltages.
  return std::format("[:C {:02X} FFF5C060 FF1C2531 {}", text.size(), text);
}

// Options are stored in millivolts and shown in volts. `first_risky` is itself the first coloured
// one: with (900, 1250, 1200), the list is Auto and eight voltages, of which 1.20 V and 1.25 V are
// coloured.
std::vector<Option> AutoOrVolts(int first, int last, int first_risky) {
  constexpr int kStepMillivolts = 50;
  std::vector<Option> options{{kAuto, kAutomatic}};
  for (int millivolts = first; millivolts <= last; millivolts += kStepMillivolts) {
    // Two decimals tell steps of 50 mV apart (950 gives "0.95 V"). A step finer than 10 mV would
    // need a third, or neighbouring options would read the same.
    const std::string text = std::format("{:.2f} V", millivolts / 1000.0);
    options.emplace_back(millivolts < first_risky ? text : Cautioned(text), millivolts);
  }
  return options;
}

// The numbers are stored as they are shown, and 0 stands for Auto, so a range must start above 0.
Row Timing(StringId prompt, Field field, int first, int last) {
  return Choice(prompt, field, AutoOrNumber(first, last)).Help(kTimingHelp).NeedsReset();
}

Row MemoryTimings() {
  return Submenu(kMemoryTimings, kTimingsForm,
                 {
                     Timing(kCasLatency, kTuning.cas_latency, 10, 24),
                     Timing(kRowToColumnDelay, kTuning.row_to_column_delay, 10, 26),
                     Timing(kRowPrecharge, kTuning.row_precharge, 10, 26),
                     Timing(kRowActiveTime, kTuning.row_active_time, 28, 48),
                     Choice(kCommandRate, kTuning.command_rate, AutoOrNumber(1, 2, 1, "T"))
                         .Help(kTimingHelp)
                         .NeedsReset(),
                 });
}

}  // namespace

Row TuningTab() {
  // A reference, so that the rows and their conditions below name the member of `kTuning` itself
  // and not a copy.
  const VoltageMode& voltage_mode = kTuning.core_voltage_mode;
  // Several rows depend on others. With manual tuning off, the base clock is hidden but the ratio
  // is only greyed. The voltage mode shows the offset row or the fixed one, and neither in Auto.
  // The power limits are compared when saving, so they can be changed in either order: the
  // defaults of 65 W and 88 W pass, while 100 W sustained against a peak of 88 W is refused.
  // Lowering the peak instead trips the same condition, which is why the peak row has none.
  return Submenu(
      kTuningTitle, kTuningForm,
      {
          Heading(kProcessor),
          Choice(kTuningMode, kTuning.manual_tuning, {{kAuto, false}, {kManual, true}}).NeedsReset(),
          Number(kBaseClock, kTuning.base_clock_mhz, 96, 118)
              .HiddenIf(Is(kTuning.manual_tuning, false))
              .NeedsReset(),
          Choice(kCpuRatio, kTuning.cpu_ratio, AutoOrNumber(28, 48, 1, "x"))
              .GreyedIf(Is(kTuning.manual_tuning, false))
              .NeedsReset(),
          Switch(kBoost, kTuning.boost).NeedsReset(),
          Switch(kPowerSaving, kTuning.power_saving).NeedsReset(),
          Number(kSustainedPower, kTuning.sustained_watts, 35, 200)
              .RefuseSaveIf(Exceeds(kTuning.sustained_watts, kTuning.peak_watts), kPowerLimitsError)
              .NeedsReset(),
          Number(kPeakPower, kTuning.peak_watts, 35, 250).NeedsReset(),

          Heading(kMemory),
          Choice(kMemorySpeed, kTuning.memory_speed, AutoOrNumber(2000, 4000, 200, " MT/s")).NeedsReset(),
          MemoryTimings(),

          Heading(kVoltages),
          Choice(kCoreVoltage, voltage_mode,
                 {{kAuto, VoltageMode::kAutomatic},
                  {kOffset, VoltageMode::kOffset},
                  {kManual, VoltageMode::kManual}})
              .NeedsReset(),
          Number(kCoreVoltageOffset, kTuning.core_voltage_offset, -200, 200)
              .Step(5)
              .HiddenIf(!Is(voltage_mode, VoltageMode::kOffset))
              .NeedsReset(),
          Number(kFixedCoreVoltage, kTuning.core_voltage, 800, 1550)
              .Step(5)
              .HiddenIf(!Is(voltage_mode, VoltageMode::kManual))
              .NeedsReset(),
          Choice(kLoadLine, kTuning.load_line, AutoOrNumber(1, 5)).NeedsReset(),
          Choice(kSocVoltage, kTuning.soc_voltage, AutoOrVolts(900, 1250, 1200))
              .Help(kVoltageHelp)
              .NeedsReset(),
          Choice(kMemoryVoltage, kTuning.memory_voltage, AutoOrVolts(1100, 1500, 1450))
              .Help(kVoltageHelp)
              .NeedsReset(),
          Choice(kChipsetVoltage, kTuning.chipset_voltage, AutoOrVolts(1000, 1200, 1200))
              .Help(kVoltageHelp)
              .NeedsReset(),
      });
}

}  // namespace foyer::board::pages
