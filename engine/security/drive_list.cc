#include "engine/security/drive_list.h"

#include <algorithm>

#include "engine/core/engine_state.h"
#include "engine/forms/hii_strings.h"
#include "platform/support/device_path.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"
#include "platform/support/wipe.h"
#include "platform/uefi/disk_info.h"
#include "strings/security.h"

namespace foyer {
namespace {

std::vector<HddSecurityDevice> drives;
std::vector<Handle> listed_handles;  // With those of the drives that were left out.

// The list as the drives' driver sees it.
size_t shared_count = 0;
HddSecurityDevice* shared_drives = nullptr;

Result<std::u16string> DisplayName(Handle handle, HddBusType bus, std::u16string_view model, size_t index) {
  constexpr size_t kNameSize = 60;
  if (bus == HddBusType::kNamedByModel) return std::u16string(model);
  if (bus != HddBusType::kIde) return WideFormatN(kNameSize, u"%s%d:%s", EngineText(str::kHdd), index, model);

  auto* info = HandleProtocol<uefi::DiskInfoProtocol>(handle);
  if (!info) return Status::kUnsupported;
  uint32_t channel = 0;
  uint32_t device = 0;
  IgnoreStatus(info->WhichIde(info, &channel, &device));
  return WideFormatN(kNameSize, u"P%d:%s", channel, model);
}

Result<HddSecurityDevice> DescribeDrive(Handle handle, size_t index) {
  auto* protocol = HandleProtocol<HddSecurityProtocol>(handle);
  if (!protocol) return Status::kUnsupported;
  protocol->drive_count = &shared_count;
  protocol->drives = &shared_drives;
  if (!DevicePathOf(handle).Contains(uefi::kPciNode)) return Status::kUnsupported;

  const HddSecurityStatus status = TRY(ReadHddStatus(*protocol));
  const std::u16string model = TextIn(AsBytes(protocol->model));
  const std::u16string name = TRY(DisplayName(handle, protocol->bus_type, model, index));
  return HddSecurityDevice{
      .protocol = protocol,
      .hii_handle = EngineHiiHandle,
      .model_name = HiiNewStringAllLanguages(kEnginePackage, model),
      .display_name = HiiNewStringAllLanguages(kEnginePackage, name),
      .locked = bool(status.locked),
      .handle = handle,
  };
}

void ToHddPassword(std::u16string_view text, HddPassword& password) {
  password = {};
  std::ranges::transform(text.substr(0, password.size() - 1), password.begin(),
                         [](char16_t character) { return char(ToUpperAscii(character)); });
}

}  // namespace

std::span<HddSecurityDevice> BuildHddDeviceList() {
  std::vector<Handle> handles = LocateHandles(HddSecurityProtocol::kGuid);
  if (!drives.empty() && std::ranges::is_permutation(handles, listed_handles)) return drives;

  std::vector<HddSecurityDevice> previous = std::exchange(drives, {});
  const ScopedWipe wipe(previous);
  drives.reserve(handles.size());  // Growing would leave copies of the passwords behind.
  for (const Handle handle : handles) {
    const auto known = std::ranges::find(previous, handle, &HddSecurityDevice::handle);
    if (known != previous.end() && known->protocol == HandleProtocol<HddSecurityProtocol>(handle)) {
      drives.push_back(*known);
    } else if (const Result<HddSecurityDevice> drive = DescribeDrive(handle, drives.size())) {
      drives.push_back(*drive);
    }
  }
  listed_handles = std::move(handles);
  shared_count = drives.size();
  shared_drives = drives.data();
  return drives;
}

size_t HddDeviceCount() {
  if (drives.empty()) BuildHddDeviceList();
  return drives.size();
}

HddSecurityDevice* GetHddSecurityDevice(size_t index) {
  if (index >= HddDeviceCount()) return nullptr;
  // A drive that has gone keeps its place until the next arrival, so that the others keep their numbers.
  HddSecurityDevice& drive = drives[index];
  return HandleProtocol<HddSecurityProtocol>(drive.handle) == drive.protocol ? &drive : nullptr;
}

Result<HddSecurityStatus> ReadHddStatus(HddSecurityProtocol& drive) {
  HddSecurityStatus status{};
  TRY(drive.ReturnSecurityStatus(&drive, &status));
  return status;
}

Status UnlockHddWithPassword(std::u16string_view text, HddSecurityDevice& drive, HddPasswordKind kind) {
  HddPassword password;
  const ScopedWipe wipe(password);
  ToHddPassword(text, password);
  if (Failed(drive.protocol->Unlock(drive.protocol, kind, password.data()))) return Status::kAccessDenied;
  drive.password = password;
  drive.locked = false;
  drive.unlocked_with_master |= kind == HddPasswordKind::kMaster;
  return Status::kSuccess;
}

bool SetOrClearHddPassword(std::u16string_view text, HddSecurityDevice& drive, HddPasswordKind kind) {
  HddSecurityProtocol& protocol = *drive.protocol;
  const Result<HddSecurityStatus> status = ReadHddStatus(protocol);
  if (!status || status->locked) return false;
  if (text.empty()) return Succeeded(protocol.DisablePassword(&protocol, kind, drive.password.data()));

  HddPassword password;
  const ScopedWipe wipe(password);
  ToHddPassword(text, password);
  return Succeeded(protocol.SetPassword(&protocol, kind, password.data(), 0));
}

}  // namespace foyer
