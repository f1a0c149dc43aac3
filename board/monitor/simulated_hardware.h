// A model of the clocks, supplies, temperatures and fans that the emulated machine lacks. A real board reads
// its own hardware instead.
#pragma once

#include "board/forms/settings.h"
#include "board/monitor/fan_controller.h"
#include "platform/protocols/hardware_monitor.h"

namespace foyer::board {

class SimulatedHardware {
 public:
  // Takes the stored settings, which so take effect at the next start.
  SimulatedHardware();

  uint32_t base_clock_mhz() const {
    return tuning_.manual_tuning ? tuning_.base_clock_mhz : kTuning.base_clock_mhz;
  }
  uint32_t ratio() const;
  uint32_t memory_mhz() const;

  // In millivolts.
  uint32_t core_voltage() const;
  uint32_t soc_voltage() const;
  uint32_t memory_voltage() const;
  uint32_t chipset_voltage() const;

  // In the sensor's own unit, with the flicker of a real reading. 0 for an unknown sensor.
  uint64_t Read(Sensor sensor);

  // The lowest duty, in percent, at which the fan turns.
  static uint8_t Calibrate(Fan fan);

  FanController fans;

 private:
  // Where heat and cooling balance, in whole degrees.
  int SteadyTemperature() const;
  int Flicker(int amplitude);

  TuningSettings tuning_;
  uint32_t noise_ = 1;
};

}  // namespace foyer::board
