#include "engine/post/console.h"

#include "engine/boot/boot_hot_keys.h"
#include "engine/core/hook_table.h"
#include "engine/forms/languages.h"
#include "engine/post/boot_logo.h"
#include "engine/post/graphics_screen.h"
#include "engine/post/passwords.h"
#include "engine/post/post_manager.h"
#include "engine/post/progress_bar.h"
#include "engine/post/text_output.h"
#include "engine/textui/message_window.h"
#include "platform/protocols/pointer_device.h"
#include "platform/support/event.h"
#include "platform/support/protocol.h"
#include "platform/uefi/text_output.h"

namespace foyer {
namespace {

using namespace std::chrono_literals;

constexpr auto kKeyPollPeriod = 500ms;

struct ConsoleNotifyEntry {
  Guid protocol;
  bool needs_device_path = false;
  bool arrived = false;
  void* interface = nullptr;
  Event notification;
};

ConsoleNotifyEntry graphics{.protocol = uefi::GraphicsOutputProtocol::kGuid, .needs_device_path = true};
ConsoleNotifyEntry control{.protocol = ConsoleControlProtocol::kGuid};
ConsoleNotifyEntry text_input{.protocol = uefi::SimpleTextInputProtocol::kGuid};
ConsoleNotifyEntry text_output{.protocol = uefi::SimpleTextOutputProtocol::kGuid};
ConsoleNotifyEntry pointer{.protocol = PointerDeviceProtocol::kGuid};

Event graphics_change;
Event PostKeyTimer;
bool PostPollingStarted = false;

bool IsDevice(Handle handle) { return HasProtocol(handle, uefi::DevicePathProtocol::kGuid); }

void FitTextScreenToConsole() {
  const std::optional<TextSize> size = ConsoleTextSize();
  if (!size) {
    AdoptConsoleTextSize();
  } else if (size->columns < TextColumns && size->rows < TextRows) {
    ReflowTextColumns(size->columns, TextColumns);
    AdoptConsoleTextSize();
  } else if (size->columns > TextColumns && size->rows > TextRows && !QuietBootMode) {
    IgnoreStatus(SelectTextMode());
  }
}

void ShowTextScreenUnlessQuiet() {
  if (!System().con_out || (QuietBootMode && EngineGraphicsOutput)) return;
  HideBootLogo();
  DrawPostLogo();
}

void InitConsole() {
  ConsoleControlInterface = static_cast<ConsoleControlProtocol*>(control.interface);
  BuildLanguageList();
  QuietBootMode = ReadQuietBootSetting();
  if (System().con_out) FitTextScreenToConsole();

  if (graphics.arrived && QuietBootMode) {
    PostState = PostPhase::kQuietLogo;
    SetScreenMode(ScreenMode::kGraphics);
    RunDrawPostScreenHook();
    if (ShowProgressBar()) IgnoreStatus(PostManager.AdvanceProgressBar());
  }
  if (!System().con_out) return;
  ShowTextScreenUnlessQuiet();
  RunConsoleReadyHook();
}

void StartPostKeyPolling() {
  PostPollingStarted = true;
  LoadBootHotKeys();
  PromptOverPostScreen(RunCheckBootPasswordHook);
  if (PostKeyTimer) return;
  PostKeyTimer = Event::OnSignal(RunPollPostKeysHook).value_or({});
  if (PostKeyTimer && Succeeded(PostKeyTimer.SetPeriodic(kKeyPollPeriod))) PostKeyTimer.Signal();
}

void OnConsoleProtocolInstalled(ConsoleNotifyEntry& entry) {
  if (PostState >= PostPhase::kSetup) return;
  Handle handle = entry.notification.NextHandle();
  while (handle && entry.needs_device_path && !IsDevice(handle)) handle = entry.notification.NextHandle();
  if (!handle) return;
  entry.interface = HandleProtocol<void>(handle, entry.protocol);
  if (&entry == &graphics) EngineGraphicsOutput = static_cast<uefi::GraphicsOutputProtocol*>(entry.interface);

  if (entry.arrived) return;
  // The keyboard counts only once it is the system's.
  entry.arrived = &entry != &text_input || System().con_in;
  if (!graphics.arrived || !control.arrived || !text_output.arrived) return;
  if (!ConsoleControlInterface) InitConsole();
  if (System().con_in && !PostPollingStarted) StartPostKeyPolling();
}

}  // namespace

Status RegisterConsoleNotifications() {
  // The one step that can fail comes first, while there is nothing to undo.
  graphics_change = TRY(Event::OnProtocol(uefi::GraphicsOutputProtocol::kGuid, RefreshGraphicsOutput));
  for (ConsoleNotifyEntry* entry : {&graphics, &control, &text_input, &text_output, &pointer}) {
    entry->notification =
        Event::OnProtocol(entry->protocol, [entry] { OnConsoleProtocolInstalled(*entry); }).value_or({});
    if (entry->notification) entry->notification.Signal();
  }
  graphics_change.Signal();
  return Status::kSuccess;
}

void EnsureConsole() {
  const bool was_set_up = ConsoleControlInterface;
  if (!was_set_up) InitConsole();
  if (!PostPollingStarted && (!was_set_up || System().con_in)) StartPostKeyPolling();
}

void PromptOverPostScreen(const std::function<bool()>& prompt) {
  Result<BltImage> logo = graphics.arrived && QuietBootMode ? SaveGopScreen() : Status::kUnsupported;
  if (!prompt()) return;
  if (logo) RestoreGopScreen(*logo);
  ShowTextScreenUnlessQuiet();
}

void StopPostKeyTimer() { PostKeyTimer.Close(); }

Handle FindGraphicsDevice() {
  for (const Handle handle : LocateHandles(uefi::GraphicsOutputProtocol::kGuid)) {
    if (IsDevice(handle)) return handle;
  }
  return nullptr;
}

void RefreshGraphicsOutput() {
  EngineGraphicsOutput = FindGraphicsDevice() ? LocateProtocol<uefi::GraphicsOutputProtocol>() : nullptr;
}

void SetScreenMode(ScreenMode mode) {
  if (ConsoleControlInterface) IgnoreStatus(ConsoleControlInterface->SetMode(ConsoleControlInterface, mode));
}

}  // namespace foyer
