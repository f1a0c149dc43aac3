// The board's settings. Each constant is both the layout of a variable and its default value.
#pragma once

#include <array>
#include <utility>

#include "platform/setup/board_variables.h"
#include "platform/setup/fan_settings.h"
#include "platform/setup/setup_bytes.h"

namespace foyer::board {

// "Setup" holds the settings that the driver itself reads.
struct SetupSettings {
  // The enumerator's number is the byte's offset in the variable, and nothing here checks it
  // against the array's size.
  constexpr uint8_t& operator[](SetupByte byte) { return bytes[std::to_underlying(byte)]; }
  constexpr const uint8_t& operator[](SetupByte byte) const { return bytes[std::to_underlying(byte)]; }

  std::array<uint8_t, kSetupVariableSize> bytes;
};

enum class CsmChoice : uint8_t { kAutomatic, kEnabled, kDisabled };
// The numbers are what the variable stores, so they cannot be renumbered freely.
enum class NetworkBootPolicy : uint8_t { kLegacy = 5, kUefi = 6 };

// Built at compile time from all zeros, so a byte that is not named here defaults to 0.
inline constexpr SetupSettings kSetup = [] {
  constexpr uint8_t kNormalProfile = 1;
  SetupSettings setup{};
  setup[SetupByte::kFastBoot] = true;
  // The choice and the state start out equal; a new default has to be given to both.
  setup[SetupByte::kCsmChoice] = setup[SetupByte::kCsmState] = std::to_underlying(CsmChoice::kDisabled);
  setup[SetupByte::kNetworkBootPolicy] = std::to_underlying(NetworkBootPolicy::kUefi);
  setup[SetupByte::kPerformanceProfile] = kNormalProfile;
  setup[SetupByte::kShowSetupHint] = true;
  return setup;
}();

enum class LogoMode : uint8_t { kOff, kOn, kNativeResolution };

// Packed, so the logo byte sits at offset 80, right behind the two arrays. The profile code takes
// that byte alone by its offset.
struct [[gnu::packed]] PasswordSettings {
  uint8_t user[40];
  uint8_t administrator[40];
  LogoMode logo = LogoMode::kOn;
};
inline constexpr PasswordSettings kPasswords{};

inline constexpr uint16_t kPostTimeoutSeconds = 5;

// In a setting that has the choice, 0 leaves the value to the board.
inline constexpr uint8_t kAutomatic = 0;

enum class VoltageMode : uint8_t { kAutomatic, kOffset, kManual };

// Voltages are in millivolts.
struct TuningSettings {
  // The order of the members is the stored layout. Three 2-byte members and eight 1-byte ones put
  // `core_voltage_offset` at offset 14, which is even, so no gap arises. Adding a single byte
  // among them would create one.
  uint16_t memory_speed = kAutomatic;  // In MT/s.
  uint16_t sustained_watts = 65;
  uint16_t peak_watts = 88;
  uint8_t manual_tuning = false;
  uint8_t base_clock_mhz = 100;
  uint8_t boost = false;
  uint8_t cpu_ratio = kAutomatic;
  VoltageMode core_voltage_mode = VoltageMode::kAutomatic;
  uint8_t load_line = kAutomatic;
  uint8_t command_rate = kAutomatic;
  uint8_t power_saving = false;
  // Signed, unlike its neighbours, because the tuning page offers -200 to 200.
  int16_t core_voltage_offset = 0;
  uint16_t core_voltage = 1200;
  uint16_t soc_voltage = kAutomatic;
  uint16_t memory_voltage = kAutomatic;
  uint16_t chipset_voltage = kAutomatic;
  uint8_t cas_latency = kAutomatic;
  uint8_t row_to_column_delay = kAutomatic;
  uint8_t row_precharge = kAutomatic;
  uint8_t row_active_time = kAutomatic;
};
// Other code finds these two bytes by offset, here 8 and 13. Moving a member ahead of them stops
// the build.
static_assert(offsetof(TuningSettings, boost) == kOcBoostOffset);
static_assert(offsetof(TuningSettings, power_saving) == kOcPowerSavingOffset);
inline constexpr TuningSettings kTuning{};

enum class DisplayChoice : uint8_t { kAutomatic, kIntegrated, kSlot };
enum class SataMode : uint8_t { kAhci, kRaid };
enum class PowerLossAction : uint8_t { kStayOff, kPowerOn, kLastState };

struct PlatformSettings {
  // The widest member comes first: 8 bytes, then 48 of text, 2 of address and 22 single bytes make
  // 80, a multiple of 8. One more single byte would need seven spare ones after it.
  uint64_t high_window_base = 0x10'0000'0000;
  char16_t asset_tag[24] = {};
  uint16_t serial_address = 0x3F8;
  uint8_t virtualization = true;
  uint8_t multithreading = true;
  uint8_t active_cores = kAutomatic;
  uint8_t idle_states = true;
  DisplayChoice primary_display = DisplayChoice::kAutomatic;
  uint8_t iommu = true;
  uint8_t sata = true;
  SataMode sata_mode = SataMode::kAhci;
  uint8_t sata_hot_plug = false;
  uint8_t audio = true;
  uint8_t ethernet = true;
  uint8_t serial_port = true;
  uint8_t link_generation = kAutomatic;
  uint8_t above_4g = false;
  uint8_t resizable_bar = false;
  uint8_t legacy_usb = true;
  uint8_t usb_storage = true;
  PowerLossAction after_power_loss = PowerLossAction::kStayOff;
  uint8_t wake_on_lan = false;
  uint8_t wake_by_alarm = false;
  uint8_t wake_hour = 7;
  uint8_t wake_minute = 0;
};
inline constexpr PlatformSettings kPlatform{};

// Stored variables have no padding, whose bytes would differ from build to build: each member starts at a
// multiple of its size, and a record's size is a multiple of its widest member's.
static_assert(
    std::has_unique_object_representations_v<TuningSettings>,
    "TuningSettings has padding, and a stored setting record may have none: fill the gap with spare "
    "uint8_t members (docs/porting.md, A setting)");
static_assert(
    std::has_unique_object_representations_v<PlatformSettings>,
    "PlatformSettings has padding, and a stored setting record may have none: fill the gap with spare "
    "uint8_t members (docs/porting.md, A setting)");

// In the `_by_type` arrays PWM comes first and DC second, as on the monitor page. For either type
// the points rise from lower to upper: 30, 50 and 70 in temperature, and in duty 25, 55 and 100
// for PWM or 60, 75 and 100 for DC. A speed limit of 1 is the page's "200 RPM" option.
inline constexpr FanHeaderSettings kFanHeaderDefaults{
    .control = FanControlSetting::kAutomatic,
    .mode = FanModeSetting::kStandard,
    .low_speed_limit = 1,
    .upper_temperature = 70,
    .upper_duty = 100,
    .middle_temperature_by_type = {50, 50},
    .middle_duty_by_type = {55, 75},
    .lower_temperature_by_type = {30, 30},
    .lower_duty_by_type = {25, 60},
};
inline constexpr FanSettings kFans{kFanHeaderDefaults, kFanHeaderDefaults};

// Duties here go up to 255, whereas those of the settings above stop at 100, so numbers cannot be
// carried over from one to the other.
inline constexpr StandardFanCurve kPwmFanCurve{.temperatures = {25, 50, 70, 75, 80},
                                               .duties = {51, 128, 255, 255}};
inline constexpr StandardFanCurve kDcFanCurve{.temperatures = {35, 70, 72, 75, 80},
                                              .duties = {153, 255, 255, 255}};
// Each array keeps the order PWM, DC. Swapping the entries of one would still compile if the check
// below accepts them, yet give a fan the other type's curve or offsets.
inline constexpr FanConfig kFanConfig{
    .cpu_by_type = {kPwmFanCurve, kDcFanCurve},
    .chassis_by_type = {kPwmFanCurve, kDcFanCurve},
    .turbo_offsets_by_type = {{5, 10, 10, 5, 5}, {10, 10, 5, 5, 5}},
    .silent_offsets_by_type = {{15, 10, 5, 5, 5}, {15, 5, 5, 5, 5}},
};
// Evaluated by the compiler: a change to a curve or an offset that IsFollowable rejects for the
// board's minimum duties stops the build.
static_assert(IsFollowable(kFanConfig, kBoardMinimumDuties));

inline constexpr NetworkStackSettings kNetworkStack{};
inline constexpr uint8_t kSecureBootWanted = false;

}  // namespace foyer::board
