// Optional: the board's sensors and the chip that drives its fans. None of these functions takes `self`.
#pragma once

#include "platform/uefi/base.h"

namespace foyer {

// The monitor chip's registers.
struct HwMonitorIoProtocol {
  static constexpr uefi::Guid kGuid = "6903637D-EDB3-4B98-A0C3-D4AC7E878BC3"_guid;

  void* unused[4];
  void(EFIAPI* Read)(uint8_t bank, uint8_t index, uint8_t* value);
  void(EFIAPI* Write)(uint8_t bank, uint8_t index, uint8_t value);
};
static_assert(offsetof(HwMonitorIoProtocol, Read) == 32);

enum class Sensor : uint32_t {
  kNone = 0,
  kCpuTemperature = 2349,
  kBoardTemperature = 2351,
  kCpuFan = 2353,
  kChassisFan = 2355,
  kCoreVoltage = 2357,
  kRail3V3 = 2359,
  kRail5V = 2361,
  kRail12V = 2363,
};

struct HwMonitorReadProtocol {
  static constexpr uefi::Guid kGuid = "4F52A445-7682-45AB-CEB2-152E0C2DB4E6"_guid;
  using Reader = uint64_t(EFIAPI*)(Sensor sensor);

  Reader ReadTemperature;  // In tenths of a degree Celsius.
  Reader ReadVoltage;      // In millivolts.
  Reader ReadFanSpeed;     // In RPM; 0 when it stands still.
};

// One supply voltage. Each has a GUID of its own.
struct VoltageReaderProtocol {
  void(EFIAPI* Get)(uint64_t* millivolts);
};
inline constexpr uefi::Guid kCoreVoltageReaderGuid = "2AE82C66-56F0-47CC-AC88-6413DF3D2B13"_guid;
inline constexpr uefi::Guid kSocVoltageReaderGuid = "6AFC9097-9A43-4BDC-80BF-487167967DB8"_guid;
inline constexpr uefi::Guid kChipsetVoltageReaderGuid = "D9E31335-3EAE-43A0-927D-353E730E9C02"_guid;

// The memory's voltage.
struct PlatformValueReaderProtocol : VoltageReaderProtocol {
  static constexpr uefi::Guid kGuid = "6895BF48-92A7-4AAE-BDC8-7E8B1231C4FF"_guid;
};

// Foyer installs this, with no interface, to ask for fan tuning. The board has written the calibration
// variables of fan_settings.h when the installation returns.
struct FanPageProtocol {
  static constexpr uefi::Guid kGuid = "11E1E16E-6536-45B2-B4BD-1BD92C0516DC"_guid;
};

}  // namespace foyer
