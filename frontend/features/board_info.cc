/*
 * Reads the board's values through protocols that may be missing and turns them into coloured
 * texts. A reading travels as an optional number: GetBoardValue picks its source and scale, then
 * FormatBoardText chooses the colour by the alarm limits and adds the unit. An empty optional ends
 * as the grey text for a missing value. Protocols are looked up again for each reading, so no
 * pointer to one is kept between calls.
 */
#include "frontend/features/board_info.h"

#include "engine/boot/setup_interface.h"
#include "engine/forms/hii_strings.h"
#include "frontend/features/fan_tables.h"
#include "frontend/features/storage_lines.h"
#include "platform/hardware.h"
#include "platform/protocols/hardware_monitor.h"
#include "platform/protocols/system_information.h"
#include "platform/settings.h"
#include "platform/setup/fan_settings.h"
#include "platform/support/firmware_identity.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"
#include "strings/advanced.h"

namespace foyer {
namespace {

using enum BoardValue;

std::u16string Absent() { return EngineText(str::kNotAvailable); }

// The member pointer picks the field. An empty result means that the protocol is missing, which
// differs from a field that holds 0.
std::optional<uint64_t> PlatformValue(uint32_t PlatformValueProtocol::* member) {
  const auto* values = LocateProtocol<PlatformValueProtocol>();
  return values ? std::optional<uint64_t>(values->*member) : std::nullopt;
}

std::optional<uint64_t> ReadSensor(HwMonitorReadProtocol::Reader HwMonitorReadProtocol::* reader,
                                   Sensor sensor) {
  const auto* monitor = LocateProtocol<HwMonitorReadProtocol>();
  return monitor ? std::optional((monitor->*reader)(sensor)) : std::nullopt;
}

// The sensor reports tenths of a degree, and the division cuts off the rest: 849 becomes 84, just
// under the CPU's alarm limit of 85.
std::optional<uint64_t> Degrees(Sensor sensor) {
  return ReadSensor(&HwMonitorReadProtocol::ReadTemperature, sensor).transform([](uint64_t tenths) {
    return tenths / 10;
  });
}

// The stored limit counts hundreds of RPM, and one step is added: a limit of 5 alarms at 600 RPM
// and below. A limit of 0 turns the alarm off, and so does a settings variable that cannot be
// read.
bool IsFanTooSlow(uint64_t rpm, size_t header_offset) {
  const ByteSpan settings = SetupIfFindVariable(kFanSettingsVariable).value_or({});
  const uint64_t limit =
      ReadAt<uint8_t>(settings, header_offset + offsetof(FanHeaderSettings, low_speed_limit)).value_or(0);
  return limit != 0 && rpm <= (limit + 1) * 100;
}

// The value must be in the units of GetBoardValue: whole degrees, millivolts or RPM. Items without
// a case here never alarm.
bool IsAlarming(BoardValue item, uint64_t value) {
  // The bounds themselves still pass: for 3300 mV, 2970 to 3630 raises no alarm.
  const auto off_by_a_tenth = [value](uint64_t nominal) {
    return value < nominal - nominal / 10 || value > nominal + nominal / 10;
  };
  switch (item) {
    case kCpuTemperature:
      return value >= 85;
    case kBoardTemperature:
      return value >= 60;
    case kCoreVoltage:
      return value > 1630;
    case kMemoryVoltage:
      return value > 2000;
    case kRail3V3:
      return off_by_a_tenth(3300);
    case kRail5V:
      return off_by_a_tenth(5000);
    case kRail12V:
      return off_by_a_tenth(12000);
    case kCpuFanSpeed:
    // The spare header is judged by the CPU fan's stored limit.
    case kSpareFanSpeed:
      return IsFanTooSlow(value, offsetof(FanSettings, cpu));
    case kChassisFanSpeed:
      return IsFanTooSlow(value, offsetof(FanSettings, chassis));
    default:
      return false;
  }
}

// Trailing zeros go first, then a point left bare: 36000 becomes "36.000", "36." and at last
// "36x", while 36250 ends as "36.25x". The point stops the erasing, so zeros of the whole part
// stay.
std::u16string FormatRatio(uint64_t thousandths) {
  std::u16string text = WideFormat(u"%d.%03d", thousandths / 1000, thousandths % 1000);
  text.erase(text.find_last_not_of(u'0') + 1);
  if (text.ends_with(u'.')) text.pop_back();
  return text + u'x';
}

std::u16string WithUnit(BoardValue item, uint64_t value) {
  switch (item) {
    case kProcessorMhz:
    case kMemoryMhz:
      return WideFormat(u"%d MHz", value);
    case kBaseClock:
      return WideFormat(u"%d.%d MHz", value / 10, value % 10);
    case kRatio:
      return FormatRatio(value);
    case kMemoryMegabytes:
      return WideFormat(u"%d MB", value);
    case kCpuTemperature:
    case kBoardTemperature:
      return WideFormat(u"%d°C", value);
    case kCpuFanSpeed:
    case kChassisFanSpeed:
    case kSpareFanSpeed:
      return WideFormat(u"%d RPM", value);
    default:
      // The remaining items are voltages in millivolts. Padding to three digits keeps 1050 from
      // reading as 1.50 V.
      return WideFormat(u"%d.%03d V", value / 1000, value % 1000);
  }
}

}  // namespace

void InitBoardInfo() {
  LoadFanMonitorTables();
  BuildStorageLines();
}

std::optional<uint64_t> ReadSupplyVoltage(const Guid& reader) {
  // The supplies share one interface, so the GUID alone decides which of them is read.
  const auto* supply = LocateProtocol<VoltageReaderProtocol>(reader);
  if (!supply) return std::nullopt;
  uint64_t millivolts = 0;
  supply->Get(&millivolts);
  return millivolts;
}

std::optional<uint64_t> GetBoardValue(BoardValue item) {
  using Monitor = HwMonitorReadProtocol;
  switch (item) {
    case kProcessorMhz:
      return PlatformValue(&PlatformValueProtocol::processor_mhz);
    case kBaseClock:
      return PlatformValue(&PlatformValueProtocol::base_clock);
    case kRatio:
      return PlatformValue(&PlatformValueProtocol::ratio);
    case kMemoryMhz:
      return PlatformValue(&PlatformValueProtocol::memory_mhz);
    case kMemoryMegabytes:
      return PlatformValue(&PlatformValueProtocol::memory_megabytes);
    case kCpuTemperature:
      return Degrees(Sensor::kCpuTemperature);
    case kBoardTemperature:
      return Degrees(Sensor::kBoardTemperature);
    case kCoreVoltage:
      return ReadSensor(&Monitor::ReadVoltage, Sensor::kCoreVoltage);
    case kMemoryVoltage:
      return ReadSupplyVoltage(PlatformValueReaderProtocol::kGuid);
    case kRail3V3:
      return ReadSensor(&Monitor::ReadVoltage, Sensor::kRail3V3);
    case kRail5V:
      return ReadSensor(&Monitor::ReadVoltage, Sensor::kRail5V);
    case kRail12V:
      return ReadSensor(&Monitor::ReadVoltage, Sensor::kRail12V);
    case kCpuFanSpeed:
      return ReadSensor(&Monitor::ReadFanSpeed, Sensor::kCpuFan);
    case kChassisFanSpeed:
      return ReadSensor(&Monitor::ReadFanSpeed, Sensor::kChassisFan);
    case kSpareFanSpeed:
      return ReadSensor(&Monitor::ReadFanSpeed, Sensor::kNone);
    case kSpareVoltage:
      // A present value, not a missing one, so it is shown as 0.000 V.
      return 0;
  }
  return std::nullopt;
}

std::u16string FormatBoardText(BoardValue item) { return FormatBoardText(item, GetBoardValue(item)); }

std::u16string FormatBoardText(BoardValue item, std::optional<uint64_t> value) {
  const bool is_fan = item == kCpuFanSpeed || item == kChassisFanSpeed || item == kSpareFanSpeed;
  // A fan at 0 is caught before the alarm test, so it turns grey rather than red.
  if (!value || (is_fan && value == 0)) return WideFormat(u"%s%s", kGreyText, Absent());
  return WideFormat(u"%s%s", IsAlarming(item, *value) ? kRedText : u"", WithUnit(item, *value));
}

std::u16string FormatBoardLine() {
  // The identity is read once, at the first call, while the line around it is formatted anew each
  // time and so follows the current language.
  static const FirmwareIdentity firmware = RunningFirmware();
  return WideFormat(EngineText(str::kBiosVersionLine), firmware.model, firmware.version);
}

std::u16string FormatProcessorName() {
  constexpr size_t kLineLength = 38;
  auto* information = LocateProtocol<SystemInfoTextProtocol>();
  const SystemInfoTextProtocol::Processor* processor = nullptr;
  if (!information || Failed(information->Get(information, 0, &processor)) || !processor || !processor->name)
    return u" ";
  std::u16string name = Widen(processor->name);
  // The search runs backwards from index 37, so the first line holds at most 37 characters. A name
  // of fewer than 38 characters, or without a blank in that range, stays whole.
  const size_t blank = name.rfind(u' ', kLineLength - 1);
  if (name.size() >= kLineLength && blank != name.npos) name[blank] = u'\n';
  return name;
}

std::u16string FormatMemorySummary() {
  const auto* values = LocateProtocol<PlatformValueProtocol>();
  return values ? WideFormat(u"%d MB (DDR4 %dMHz)", values->memory_megabytes, values->memory_mhz) : Absent();
}

// Slots count from 0: slot 0 is DIMM_A1 and slot 1 is DIMM_B1. Without a protocol or a module the
// label stays and the value reads as not available.
std::u16string FormatDimmLine(uint8_t slot) {
  const auto* modules = LocateProtocol<DimmInfoProtocol>();
  DimmInfoProtocol::Module module{};
  const std::u16string value =
      modules && Succeeded(modules->Get(slot, &module))
          ? WideFormat(u"%s %dMB %dMHz", TextIn(AsBytes(module.text)), module.megabytes, module.mhz)
          : Absent();
  return WideFormat(u"%sDIMM_%c1: %s%s", kGreyText, u'A' + slot, kWhiteText, value);
}

bool IsCpuSignature800F80() {
  // The mask drops the lowest four bits, the stepping, so 0x800F82 matches as well.
  constexpr uint32_t kFamilyAndModel = 0xFF0FF0;
  return (hardware::Cpuid(hardware::kExtendedSignatureLeaf).eax & kFamilyAndModel) == 0x800F80;
}

}  // namespace foyer
