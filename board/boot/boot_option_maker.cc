/*
 * Keeps the firmware's boot options in line with the volumes that are present. CreateBootOptions
 * builds the option it wants for each volume that holds the removable-media boot file, and adds it
 * unless an existing option names the same volume. RemovePlatformMenuOption deletes the platform's
 * hidden menu entry together with the hot keys that lead to it. The state is in the global UEFI
 * variables: numbered Boot and Key variables, and the order list.
 */
#include "board/boot/boot_option_maker.h"

#include <algorithm>

#include "platform/support/disks.h"
#include "platform/support/load_option.h"
#include "platform/support/protocol.h"
#include "platform/uefi/file_system.h"

namespace foyer::board {
namespace {

Result<PoolBuffer> ReadOptionVariable(uint16_t number) {
  return GetVariableAlloc(GlobalVariable(OptionVariableName(OptionKind::kBoot, number).c_str()));
}

Result<LoadOption> ReadOption(uint16_t number) { return LoadOption::Parse(TRY(ReadOptionVariable(number))); }

void WriteOrder(const std::vector<uint16_t>& order) {
  IgnoreStatus(WriteVariable(kBootOrderVariable, uefi::kVariableDefaultAttributes, ElementBytes(order)));
}

// Recognised by its form: a hidden option whose path ends in a file of a firmware volume. An
// option that cannot be read does not count as one.
bool IsPlatformMenu(uint16_t number) {
  const Result<LoadOption> option = ReadOption(number);
  return option && option->hidden() && option->path().Back<uefi::FirmwareFileNode>();
}

// A partition of a fixed disk is named by its signature, so that the option survives a move to another port.
LoadOption OptionFor(Handle volume) {
  const DevicePath path = DevicePathOf(volume);
  const auto partition = path.Back<uefi::HardDriveNode>();
  // The short path holds just the partition's node and the file. USB volumes, and those without a
  // partition node at the end, keep their full path.
  if (partition && !path.Contains(uefi::kUsbNode)) {
    return LoadOption::Make(
        LoadOption::kActive, u"UEFI OS",
        JoinDevicePaths(DevicePath().Append(*partition), BuildFileDevicePath(nullptr, kRemovableMediaFile)));
  }
  return LoadOption::Make(LoadOption::kActive, u"UEFI: " + DiskName(volume), path);
}

// An installed operating system has an option of its own for its partition.
bool SameVolume(const DevicePath& first, const DevicePath& second) {
  const auto a = first.Find<uefi::HardDriveNode>();
  const auto b = second.Find<uefi::HardDriveNode>();
  // Equal partition nodes are enough, whatever stands before or after them. So an installed
  // system's option that names its own loader matches the wanted one, which names the
  // removable-media file on that partition.
  return first == second || (a && b && std::ranges::equal(AsBytes(*a), AsBytes(*b)));
}

void AddOption(const LoadOption& option) {
  // Takes the lowest free number: with 0, 1 and 3 in use, it is 2.
  uint16_t number = 0;
  while (ReadOptionVariable(number)) ++number;
  const std::u16string name = OptionVariableName(OptionKind::kBoot, number);
  // On failure the order stays as it was, so it never gets a number without an option.
  if (Failed(
          WriteVariable(GlobalVariable(name.c_str()), uefi::kVariableDefaultAttributes, option.Serialize())))
    return;
  std::vector<uint16_t> order = ReadOptionOrder(kBootOrderVariable);
  // The order may still list this number from an option deleted earlier. An order of 2, 0, 1 with
  // the new number 2 becomes 0, 1, 2, so the new option comes last and is not there twice.
  std::erase(order, number);
  order.push_back(number);
  WriteOrder(order);
}

}  // namespace

std::u16string DiskName(Handle handle) {
  std::u16string model = GetDiskModelName(handle);
  if (!model.empty()) return model;
  return DevicePathOf(handle).Contains(uefi::kUsbNode) ? u"USB Drive" : u"Drive";
}

void RemovePlatformMenuOption() {
  // The keys go first, because IsPlatformMenu reads the option that a key points to. With the
  // options already deleted, no key would be recognised and all would stay.
  for (const NumberedVariable& key : FindNumberedVariables(u"Key")) {
    const VariableName variable = GlobalVariable(key.name.c_str());
    const auto header = ReadAt<KeyOptionHeader>(GetVariableAlloc(variable).value_or({}));
    if (header && IsPlatformMenu(header->option)) IgnoreStatus(DeleteVariable(variable));
  }
  for (const NumberedVariable& option : FindNumberedVariables(u"Boot")) {
    if (IsPlatformMenu(option.number)) IgnoreStatus(DeleteVariable(GlobalVariable(option.name.c_str())));
  }
}

void CreateBootOptions() {
  // Read once, before the loop, so options added during it are not compared with later volumes.
  const std::vector<NumberedVariable> existing = FindNumberedVariables(u"Boot");
  for (const Handle volume : LocateHandles(uefi::SimpleFileSystemProtocol::kGuid)) {
    if (!VolumeHoldsFile(volume, kRemovableMediaFile)) continue;
    const LoadOption wanted = OptionFor(volume);
    const auto names_volume = [&](const NumberedVariable& variable) {
      const Result<LoadOption> option = ReadOption(variable.number);
      return option && SameVolume(option->path(), wanted.path());
    };
    if (std::ranges::none_of(existing, names_volume)) AddOption(wanted);
  }
}

}  // namespace foyer::board
