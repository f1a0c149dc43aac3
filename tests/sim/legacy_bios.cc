/*
 * Plays a legacy BIOS with a table of boot devices, and writes the variables that describe its
 * boot options. OnGetInfo hands out the table itself, so the priorities a caller sets there are
 * what OnBoot later records. Devices should be added before the table is asked for.
 */
#include "tests/sim/legacy_bios.h"

#include "platform/setup/boot_variables.h"
#include "platform/support/protocol.h"
#include "tests/sim/hardware.h"

namespace foyer::sim {
namespace {

// A variable that cannot be read counts as empty, so the first call creates it.
void AppendTo(const VariableName& variable, ByteSpan more) {
  Bytes value(std::from_range, GetVariableAlloc(variable).value_or({}));
  value.append_range(more);
  IgnoreStatus(WriteVariable(variable, uefi::kVariableDefaultAttributes, value));
}

}  // namespace

LegacyBios::LegacyBios()
    : LegacyBiosProtocol{.LegacyBoot = Thunk<&LegacyBios::OnBoot>::Call,
                         .GetBbsInfo = Thunk<&LegacyBios::OnGetInfo>::Call} {
  Handle handle = nullptr;
  IgnoreStatus(InstallProtocol<LegacyBiosProtocol>(handle, this));
}

uint16_t LegacyBios::AddDevice(uefi::BbsDeviceType type, std::string_view description) {
  constexpr uint16_t kTextSegment = 0xF000, kTextRoom = 0x100;
  const uint16_t index = table.size();
  // The index doubles as the SATA port, which gives each device a path of its own.
  DevicePath& path = paths_.emplace_back()
                         .Append(uefi::AcpiNode{uefi::AcpiNode::kPciRootHid, 2})
                         .Append(uefi::SataNode{index});
  Handle handle = nullptr;
  IgnoreStatus(
      InstallProtocol<uefi::DevicePathProtocol>(handle, const_cast<uefi::DevicePathProtocol*>(path.get())));
  BbsEntry entry{
      .boot_priority = BbsEntry::kUnassigned, .device_type = uint16_t(type), .device_handle = handle};
  if (!description.empty()) {
    entry.description_segment = kTextSegment;
    entry.description_offset = index * kTextRoom;
    // Real-mode addressing: device 2 has offset 0x200, so its text begins at 0xF000 * 16 + 0x200 =
    // 0xF0200. A text has 0x100 bytes with its terminator; a longer one would run into the next
    // device's.
    uint64_t address = kTextSegment * 16 + entry.description_offset;
    for (const char character : description) Chipset.memory[address++] = character;
    // The terminator must be written, as memory that was never written reads as all ones.
    Chipset.memory[address] = 0;
  }
  table.push_back(entry);
  return index;
}

void LegacyBios::AddOption(uint16_t number, std::u16string description, uefi::BbsDeviceType type,
                           std::vector<uint16_t> devices) {
  const LoadOption option =
      LoadOption::Make(LoadOption::kActive, std::move(description), DevicePath().Append(uefi::BbsNode{type}));
  // This appends as well, so `number` must not be in use yet; otherwise the new option would land
  // behind the old one in the same variable.
  AppendTo(GlobalVariable(OptionVariableName(OptionKind::kBoot, number).c_str()), option.Serialize());
  // Adds two bytes at the end, so the boot order follows the order of the calls.
  AppendTo(kBootOrderVariable, AsBytes(number));
  AppendTo(kLegacyDevOrderVariable, LegacyGroup{uint32_t(type), std::move(devices)}.Serialize());
}

Status LegacyBios::OnBoot(const uefi::DevicePathProtocol*, uint32_t, void*) {
  // Each attempt gets its own copy of the priorities, in table order, so later changes to the
  // table do not alter it.
  std::vector<uint16_t>& priorities = boots.emplace_back();
  for (const BbsEntry& entry : table) priorities.push_back(+entry.boot_priority);
  // Control comes back to the caller, so the attempt is reported as failed each time.
  return Status::kDeviceError;
}

Status LegacyBios::OnGetInfo(uint16_t* controller_count, IdeControllerInfo** controllers, uint16_t* count,
                             BbsEntry** entries) {
  *controller_count = 0;
  *controllers = nullptr;
  *count = table.size();
  *entries = table.data();
  return Status::kSuccess;
}

}  // namespace foyer::sim
