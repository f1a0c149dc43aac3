#include "board/monitor/monitor_protocols.h"

#include "board/forms/board_forms.h"
#include "board/forms/machine_facts.h"
#include "board/monitor/memory_profiles.h"
#include "board/monitor/simulated_hardware.h"
#include "board_strings/forms.h"
#include "platform/protocols/system_information.h"
#include "platform/support/event.h"
#include "platform/support/protocol.h"
#include "platform/support/variables.h"
#include "platform/support/wide_format.h"

namespace foyer::board {
namespace {

constexpr uint8_t kModuleCount = 2;

SimulatedHardware& Hardware() {
  static SimulatedHardware hardware;
  return hardware;
}

uint64_t EFIAPI ReadSensor(Sensor sensor) { return Hardware().Read(sensor); }
void EFIAPI ReadRegister(uint8_t bank, uint8_t index, uint8_t* value) {
  *value = Hardware().fans.Read(bank, index);
}
void EFIAPI WriteRegister(uint8_t bank, uint8_t index, uint8_t value) {
  Hardware().fans.Write(bank, index, value);
}

template <auto Supply>
void EFIAPI ReadSupply(uint64_t* millivolts) {
  *millivolts = (Hardware().*Supply)();
}

template <auto Supply>
Status InstallSupply(Handle& handle, const Guid& guid) {
  static VoltageReaderProtocol reader{ReadSupply<Supply>};
  return InstallProtocol(handle, guid, &reader);
}

Status EFIAPI GetModule(uint8_t slot, DimmInfoProtocol::Module* module) {
  if (slot >= kModuleCount) return Status::kNotFound;
  *module = {u"Simulated", InstalledMegabytes() / kModuleCount, Hardware().memory_mhz()};
  return Status::kSuccess;
}

Status EFIAPI GetProcessor(SystemInfoTextProtocol*, size_t socket,
                           const SystemInfoTextProtocol::Processor** processor) {
  static const std::string name = ProcessorName();
  static const SystemInfoTextProtocol::Processor only{.name = name.c_str()};
  *processor = &only;
  return socket == 0 ? Status::kSuccess : Status::kNotFound;
}

// What the board finds on each boot: both fans are PWM fans. A record that is already stored is an earlier
// boot's or another program's.
void PublishDetectedFans() {
  constexpr DetectedFans kFound{};
  IgnoreStatus(ReplaceVariable(kSetupHwmFeaturesVariable, uefi::kVariableDefaultAttributes, AsBytes(kFound)));
}

// Both fans are PWM fans.
void TuneFans() {
  const FanCalibration found{SimulatedHardware::Calibrate(Fan::kCpu),
                             SimulatedHardware::Calibrate(Fan::kChassis)};
  constexpr FanCalibrationFlags kFlags{CalibratedAs::kPwm, CalibratedAs::kPwm};
  // Refused only by a full store: the fans keep the calibration stored before.
  IgnoreStatus(ReplaceVariable(kFanCalibrateDataVariable, uefi::kVariableDefaultAttributes, AsBytes(found)));
  IgnoreStatus(ReplaceVariable(kFanCalibrateFlagVariable, uefi::kVariableDefaultAttributes, AsBytes(kFlags)));
}

void ShowTemperature(uefi::StringId row, Sensor sensor, uint64_t too_hot) {
  SetReadingSource(row, [=] {
    const uint64_t degrees = ReadSensor(sensor) / 10;
    return Reading{WideFormat(u"%d°C", degrees), degrees >= too_hot};
  });
}

void ShowFan(uefi::StringId row, Sensor sensor, const FanHeaderSettings& settings) {
  SetReadingSource(row, [sensor, limit = uint64_t{settings.low_speed_limit}] {
    const uint64_t rpm = ReadSensor(sensor);
    return Reading{WideFormat(u"%d RPM", rpm), limit != 0 && rpm <= (limit + 1) * 100};
  });
}

void ShowVoltage(uefi::StringId row, Sensor sensor, uint64_t lowest, uint64_t highest) {
  SetReadingSource(row, [=] {
    const uint64_t millivolts = ReadSensor(sensor);
    return Reading{WideFormat(u"%d.%03d V", millivolts / 1000, millivolts % 1000),
                   millivolts < lowest || millivolts > highest};
  });
}

void ConnectMonitorPage() {
  const FanSettings fans = ReadSetting(kFanSettingsVariable, kFans);
  ShowTemperature(text::kCpuTemperature, Sensor::kCpuTemperature, 85);
  ShowTemperature(text::kBoardTemperature, Sensor::kBoardTemperature, 60);
  ShowFan(text::kCpuFanSpeed, Sensor::kCpuFan, fans.cpu);
  ShowFan(text::kChassisFanSpeed, Sensor::kChassisFan, fans.chassis);
  ShowVoltage(text::kCoreRail, Sensor::kCoreVoltage, 0, 1630);
  ShowVoltage(text::kRail3V3, Sensor::kRail3V3, 2970, 3630);
  ShowVoltage(text::kRail5V, Sensor::kRail5V, 4500, 5500);
  ShowVoltage(text::kRail12V, Sensor::kRail12V, 10800, 13200);
}

}  // namespace

Status InstallMonitorProtocols() {
  PublishDetectedFans();
  const SimulatedHardware& hardware = Hardware();
  static HwMonitorIoProtocol registers{.Read = ReadRegister, .Write = WriteRegister};
  static HwMonitorReadProtocol sensors{ReadSensor, ReadSensor, ReadSensor};
  static DimmInfoProtocol modules{GetModule};
  static SystemInfoTextProtocol processor{GetProcessor};
  static PlatformValueProtocol values{.processor_mhz = hardware.base_clock_mhz() * hardware.ratio(),
                                      .base_clock = 10 * hardware.base_clock_mhz(),
                                      .ratio = 1000 * hardware.ratio(),
                                      .memory_mhz = hardware.memory_mhz(),
                                      .memory_megabytes = uint32_t(InstalledMegabytes())};
  Handle handle = nullptr;
  TRY(InstallProtocol<HwMonitorIoProtocol>(handle, &registers));
  TRY(InstallProtocol<HwMonitorReadProtocol>(handle, &sensors));
  TRY(InstallProtocol<DimmInfoProtocol>(handle, &modules));
  TRY(InstallProtocol<SystemInfoTextProtocol>(handle, &processor));
  TRY(InstallProtocol<PlatformValueProtocol>(handle, &values));
  TRY(InstallProtocol<MemoryProfileProtocol>(handle, &MemoryProfiles()));
  TRY(InstallSupply<&SimulatedHardware::core_voltage>(handle, kCoreVoltageReaderGuid));
  TRY(InstallSupply<&SimulatedHardware::soc_voltage>(handle, kSocVoltageReaderGuid));
  TRY(InstallSupply<&SimulatedHardware::memory_voltage>(handle, PlatformValueReaderProtocol::kGuid));
  TRY(InstallSupply<&SimulatedHardware::chipset_voltage>(handle, kChipsetVoltageReaderGuid));

  static Event tuning_request;
  tuning_request = TRY(Event::OnProtocol(FanPageProtocol::kGuid, TuneFans));
  ConnectMonitorPage();
  return Status::kSuccess;
}

}  // namespace foyer::board
