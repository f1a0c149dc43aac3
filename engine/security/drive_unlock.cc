#include "engine/security/drive_unlock.h"

#include <algorithm>

#include "engine/core/hook_table.h"
#include "engine/forms/hii_font.h"
#include "engine/post/console.h"
#include "engine/post/post_keys.h"
#include "engine/post/text_output.h"
#include "engine/security/drive_list.h"
#include "engine/textui/password_prompt.h"
#include "platform/setup/boot_variables.h"
#include "platform/support/event.h"
#include "platform/support/protocol.h"
#include "platform/support/report.h"
#include "platform/support/wipe.h"
#include "platform/uefi/text_input.h"
#include "strings/security.h"
#include "strings/text_boxes.h"

namespace foyer {
namespace {

constexpr int kTries = 3;
constexpr uint32_t kUnlockFailedCode = 0x03051004;

Event drive_arrival;
bool first_arrival = true;
bool boot_call_done = false;

size_t WidestOf(std::initializer_list<StringId> texts) {
  size_t width = DriveSecurityData::kPasswordLength;
  for (const StringId text : texts) width = std::max(width, StringTokenColumns(kEnginePackage, text));
  return width;
}

void AskForPassword(HddSecurityDevice& drive, bool typing_seen) {
  const size_t width = WidestOf({str::kEnterDrivePassword, str::kPressEscForMaster, str::kDriveStaysLocked});
  const EntryPosition at = PasswordPromptBox(drive.display_name, width);
  // No key asked for this box: a text that is being typed when it comes up is dropped whole.
  SettleNewBox(typing_seen);
  std::array<char16_t, DriveSecurityData::kPasswordLength + 1> entry{};
  const ScopedWipe wipe(entry);

  for (int attempt = 1; attempt <= kTries; ++attempt) {
    if (ReadHddStatus(*drive.protocol).value_or({}).count_expired) {
      const size_t notice_width = WidestOf({str::kPowerCycleDrive});
      ClearTextScreen();
      PasswordErrorBox(notice_width, str::kPowerCycleDrive,
                       PasswordPromptBox(drive.display_name, notice_width), true);
      return;
    }
    PasswordErrorBox(width, str::kEnterDrivePassword, {at.column, at.row - 1}, false);
    if (Failed(PasswordRead(entry, at))) break;
    if (Succeeded(UnlockHddWithPassword(entry.data(), drive, HddPasswordKind::kUser))) return;
    if (attempt < kTries) PasswordErrorBox(width, str::kInvalidPassword, at, true);
  }
  PasswordErrorBox(width, str::kDriveStaysLocked, at, true);
  IgnoreStatus(ReportStatus(uefi::kErrorCode | uefi::kErrorMajor, kUnlockFailedCode));
}

void HddUnlockPrompt(HddSecurityDevice& drive) {
  // Coming between the setup key and setup's box, this box splits what was typed for that one.
  const bool typing_seen = ForgetKeysTypedForSetup() || KeyIsWaiting();
  RunPollPostKeysHook();  // A hot key pressed before the prompt still counts.
  ResetConsoleInput();
  SignalProtocolGuid(HddUnlockStartGuid);
  const SavedTextScreen messages = SaveTextScreen();
  ResetTextScreenBuffer();
  AskForPassword(drive, typing_seen);
  LiveTextScreen = *messages;
  SignalProtocolGuid(HddUnlockEndGuid);
  BlankConsole();
}

void PromptLockedDrives(std::span<HddSecurityDevice> drives) {
  const auto needs_prompt = [](const HddSecurityDevice& drive) { return drive.locked && !drive.prompted; };
  if (boot_call_done || std::ranges::none_of(drives, needs_prompt)) return;
  PromptOverPostScreen([&] {
    for (HddSecurityDevice& drive : drives) {
      if (!needs_prompt(drive)) continue;
      drive.prompted = true;
      HddUnlockPrompt(drive);
    }
    return true;
  });
}

void AnnounceStatusChange() {
  const std::vector<Handle> carriers = LocateHandles(kHddSecurityStatusProtocolGuid);
  if (Handle handle = nullptr; carriers.empty()) {
    IgnoreStatus(InstallProtocol(handle, kHddSecurityStatusProtocolGuid, nullptr));
  } else {
    IgnoreStatus(Boot().ReinstallProtocolInterface(carriers.front(), &kHddSecurityStatusProtocolGuid, nullptr,
                                                   nullptr));
  }
}

void OnHddSecurityArrival() {
  if (!GetVariableAlloc(kIdeSecDevVariable)) PublishDriveCount(0);
  std::vector<Handle> arrived;
  while (const Handle handle = drive_arrival.NextHandle()) arrived.push_back(handle);
  if (std::exchange(first_arrival, false)) arrived = LocateHandles(HddSecurityProtocol::kGuid);

  const std::span<HddSecurityDevice> drives = BuildHddDeviceList();
  PromptLockedDrives(drives);
  PublishDriveCount(drives.size());
  // A drive that was locked shows its partitions only now.
  for (const HddSecurityDevice& drive : drives)
    IgnoreStatus(Boot().ConnectController(drive.handle, nullptr, nullptr, true));
  for (Handle handle : arrived) IgnoreStatus(InstallProtocol(handle, HddPasswordReadyGuid, nullptr));
  AnnounceStatusChange();
}

}  // namespace

void PublishDriveCount(uint16_t count) {
  IgnoreStatus(ReplaceVariable(kIdeSecDevVariable, uefi::kVariableBootService,
                               AsBytes(DriveSecurityData{.drive_count = count})));
}

bool ArmHddSecurityNotify() {
  drive_arrival = Event::OnProtocol(kHddSecurityInitProtocolGuid, OnHddSecurityArrival).value_or({});
  first_arrival = true;
  if (drive_arrival) drive_arrival.Signal();
  return false;
}

void UnlockHddSecurityDrives() {
  if (boot_call_done) return;
  bool accepted = false;
  for (const Handle handle : LocateHandles(HddSecurityProtocol::kGuid)) {
    auto* drive = HandleProtocol<HddSecurityProtocol>(handle);
    accepted |= drive && drive->PrepareForBoot(drive) == Status::kSuccess;
  }
  boot_call_done = accepted;
}

}  // namespace foyer
