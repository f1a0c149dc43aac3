#include "engine/boot/boot_launch.h"

#include "engine/boot/bbs_priorities.h"
#include "engine/boot/boot_image.h"
#include "engine/core/hook_table.h"
#include "engine/post/bgrt.h"
#include "engine/post/boot_logo.h"
#include "engine/post/console.h"
#include "engine/post/graphics_screen.h"
#include "engine/post/post_state.h"
#include "engine/post/secure_boot_notice.h"
#include "engine/post/text_output.h"
#include "engine/security/drive_unlock.h"
#include "platform/protocols/boot_start_peer.h"
#include "platform/protocols/legacy_bios.h"
#include "platform/support/event.h"
#include "platform/support/protocol.h"
#include "platform/support/report.h"
#include "platform/uefi/file_system.h"
#include "platform/uefi/firmware_volume.h"
#include "platform/uefi/loaded_image.h"
#include "platform/uefi/text_output.h"

namespace foyer {
namespace {

// Present while an entry of the boot list is being booted.
constexpr Guid BootByPositionSignalGuid = "C8AC3A9A-3AEA-4526-A2A3-B57E7F68C37E"_guid;

constexpr Guid kShellProtocolGuid = "6302D008-7F9B-4F30-87AC-60C9FEF5DA4E"_guid;
constexpr Guid kShellInterfaceProtocolGuid = "47C7B223-C42A-11D2-8E57-00A0C969723B"_guid;

constexpr uint32_t kBootAttemptCode = 0x03051001;
constexpr uint32_t kLoadFailedCode = 0x03051002;
constexpr uint32_t kStartFailedCode = 0x03051003;

Event shell_arrival;
Event old_shell_arrival;

void CloseShellNotifications() {
  shell_arrival.Close();
  old_shell_arrival.Close();
}

// A shell expects a clean text screen.
void OnShellStarted() {
  constexpr size_t kShellTextMode = 3;
  CloseShellNotifications();
  HideBootLogo();
  if (auto* console = System().con_out) {
    IgnoreStatus(console->ClearScreen(console));
    IgnoreStatus(console->EnableCursor(console, true));
    IgnoreStatus(console->SetMode(console, kShellTextMode));
  }
}

void ArmShellNotifications() {
  shell_arrival = Event::OnProtocol(kShellProtocolGuid, OnShellStarted).value_or({});
  old_shell_arrival = Event::OnProtocol(kShellInterfaceProtocolGuid, OnShellStarted).value_or({});
}

void PrepareImageStart() {
  RunBeforeEfiBootHook();
  CloseShellNotifications();
  RestoreLogoGopMode();
  SignalProtocolGuid(BeforeStartImageGuid);
  ArmShellNotifications();
}

void PrepareLegacyBoot() {
  RunBeforeLegacyBootHook();
  RemoveBgrtTable();
}

Status HandOverToPeer(const DevicePath& path) {
  LoadOption::IsLegacyPath(path) ? PrepareLegacyBoot() : PrepareImageStart();
  const auto* peer = LocateProtocol<BootStartPeerProtocol>();
  const Status status = peer ? peer->Start() : Status::kUnsupported;
  SignalProtocolGuid(AfterStartImageGuid);
  return status;
}

bool ScreenShowsGraphics() {
  ScreenMode mode = ScreenMode::kText;
  if (ConsoleControlInterface)
    IgnoreStatus(ConsoleControlInterface->GetMode(ConsoleControlInterface, &mode, nullptr, nullptr));
  return mode == ScreenMode::kGraphics;
}

Status BootLegacyDevice(const DevicePath& path) {
  if (ScreenShowsGraphics()) {
    SetScreenMode(ScreenMode::kText);
    BgrtClearDisplayed();
  }
  PrepareLegacyBoot();
  auto* bios = LocateProtocol<LegacyBiosProtocol>();
  const Status status = bios ? bios->LegacyBoot(bios, path.get(), 0, nullptr) : Status::kNotFound;
  ShowSecureBootViolation(status);
  RunAfterLegacyBootHook();
  return status;
}

void ReportFailed(uint32_t code, ReportFailure report) {
  if (report == ReportFailure::kYes) IgnoreStatus(ReportStatus(uefi::kErrorCode | uefi::kErrorMajor, code));
}

Status StartBootImage(Handle image, MutableByteSpan optional_data) {
  if (auto* console = System().con_out) IgnoreStatus(console->EnableCursor(console, false));
  if (auto* loaded = HandleProtocol<uefi::LoadedImageProtocol>(image)) {
    loaded->load_options = optional_data.data();
    loaded->load_options_size = optional_data.size();
  }
  PrepareImageStart();
  const Status status = Boot().StartImage(image, nullptr, nullptr);
  CloseShellNotifications();
  RunAfterEfiBootHook();
  SignalProtocolGuid(AfterStartImageGuid);
  ClearGraphicsScreen();
  return status;
}

Status BootUefiImage(const DevicePath& path, MutableByteSpan optional_data, ReportFailure report) {
  const ScopedApplicationTpl images_start_low;
  const Result<Handle> image = LoadBootImage(path);
  if (!image) {
    ReportFailed(kLoadFailedCode, report);
    return image.status();
  }
  const Status status = StartBootImage(*image, optional_data);
  if (Failed(status)) {
    ReportFailed(kStartFailedCode, report);
    BlankConsole();
    MarkAllRowsDirty();
  } else {
    BgrtClearDisplayed();
  }
  return status;
}

// `option` may be gone once the image runs: the image may open setup and delete its own option there. So what
// the launch needs is copied first, and `option` is not read after it.
Status LaunchAsBootCurrent(const BootOptionRecord& option, const Guid* mark = nullptr) {
  // Refused only by a full store: the option is started all the same.
  IgnoreStatus(ReplaceVariable(kBootCurrentVariable, uefi::kVariableBootService | uefi::kVariableRuntime,
                               AsBytes(option.number)));
  Handle marked = nullptr;
  if (mark) IgnoreStatus(InstallProtocol(marked, *mark, nullptr));
  // A copy on purpose, not a reference: the record that holds the path is the one that the image may delete.
  const DevicePath path = option.path();  // NOLINT(performance-unnecessary-copy-initialization)
  Bytes optional_data(std::from_range, option.optional_data());  // The image may write to its copy.
  const Status status = LaunchBootOption(path, optional_data, ReportFailure::kYes);
  if (marked) IgnoreStatus(Boot().UninstallProtocolInterface(marked, mark, nullptr));
  IgnoreStatus(DeleteVariable(kBootCurrentVariable));
  return status;
}

Status LaunchOnFirst(const Guid& protocol, auto path_on) {
  Status status = Status::kUnsupported;
  for (const Handle device : LocateHandles(protocol)) {
    if (DevicePathOf(device).empty()) continue;
    status = LaunchBootOption(path_on(device), {}, ReportFailure::kNo);
    if (Succeeded(status)) break;
  }
  return status;
}

}  // namespace

Status LaunchBootOption(const DevicePath& path, MutableByteSpan optional_data, ReportFailure report) {
  const PostPhase previous_state = std::exchange(PostState, PostPhase::kBooting);
  TRY(Event::OnGroup(uefi::kReadyToBootGroupGuid, [] {})).Signal();
  IgnoreStatus(ReportStatus(uefi::kProgressCode, kBootAttemptCode));
  UnlockHddSecurityDrives();
  if (CurrentBootFlow == BootFlowCode::kFastBoot) return HandOverToPeer(path);

  TextColumns = kMaxTextColumns;
  TextRows = kMaxTextRows;
  const bool legacy = LoadOption::IsLegacyPath(path);
  const Status status = legacy ? BootLegacyDevice(path) : BootUefiImage(path, optional_data, report);
  PostState = previous_state;
  if (legacy) SignalProtocolGuid(AfterStartImageGuid);
  return status;
}

Status BootByOptionNumber(uint16_t number, std::span<const uint16_t> order) {
  const BootOptionRecord* option = FindBootOption(number);
  if (!option) return Status::kNotFound;
  if (CurrentBootFlow != BootFlowCode::kFastBoot) IgnoreStatus(SetBbsPrioritiesForBoot(*option, order));
  return LaunchAsBootCurrent(*option);
}

Status BootByListPosition(size_t position, BootListOrder order) {
  RunBeforeListBootHook();
  if (BootOptions().size() == 0) return Status::kNotFound;
  const std::optional<BootListEntry> entry = FindBootListEntry(position, order);
  if (!entry) return Status::kOutOfResources;
  if (entry->option->legacy() && Failed(BootBbsDeviceFirst(*entry->option, entry->device)))
    return Status::kUnsupported;
  return LaunchAsBootCurrent(*entry->option, &BootByPositionSignalGuid);
}

Status BootFvFile(const Guid& file) {
  const Status status = LaunchOnFirst(uefi::FirmwareVolume2Protocol::kGuid, [&](Handle volume) {
    return DevicePathOf(volume).Append(uefi::FirmwareFileNode{file});
  });
  return Failed(status) ? Status::kUnsupported : status;
}

Status BootFilePathOnAnyFs(std::u16string_view file) {
  return LaunchOnFirst(uefi::SimpleFileSystemProtocol::kGuid,
                       [&](Handle volume) { return BuildFileDevicePath(volume, file); });
}

}  // namespace foyer
