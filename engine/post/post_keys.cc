#include "engine/post/post_keys.h"

#include <algorithm>

#include "engine/boot/boot_hot_keys.h"
#include "engine/core/engine_state.h"
#include "engine/core/hook_table.h"
#include "engine/forms/hii_strings.h"
#include "engine/post/boot_flow_codes.h"
#include "engine/post/boot_logo.h"
#include "engine/post/console.h"
#include "engine/post/key_map.h"
#include "engine/post/passwords.h"
#include "engine/post/post_manager.h"
#include "engine/post/post_state.h"
#include "engine/security/drive_unlock.h"
#include "platform/protocols/post_glue.h"
#include "platform/support/protocol.h"
#include "platform/support/wait.h"
#include "strings/post.h"

namespace foyer {
namespace {

using namespace std::chrono_literals;
using uefi::ScanCode;

constexpr HotKey kSetupKeys[] = {
    {.scan_code = ScanCode::kDelete}, {.scan_code = ScanCode::kF2}, {.character = u'.'}};
constexpr HotKey kBootMenuKey{.scan_code = ScanCode::kF8};

// A board lists functions here that claim keys of their own, by giving what the boot flow shall run.
constexpr std::initializer_list<BootFlowHandler (*)(const EngineKeyData&)> kBoardHotKeys = {};

void RequestBootMenu() {
  static bool BootMenuMessageShown = false;
  if (!std::exchange(BootMenuMessageShown, true))
    IgnoreStatus(PostManager.DisplayMessage(EngineText(str::kEnteringBootMenu).c_str()));
  CurrentBootFlow = BootFlowCode::kBootMenu;
}

BootFlowHandler FindBoardHotKey(const EngineKeyData& key) {
  for (const auto claim : kBoardHotKeys) {
    if (const BootFlowHandler handler = claim(key)) return handler;
  }
  return nullptr;
}

void ActOnKey(const EngineKeyData& key) {
  if (std::ranges::any_of(kSetupKeys, [&](const HotKey& setup) { return KeyMatches(key, setup); })) {
    EnterSetupFlag = true;
  } else if (KeyMatches(key, kBootMenuKey)) {
    RequestBootMenu();
  } else if (const std::optional<uint16_t> option = FindBootHotKey(key)) {
    HotKeyBootOption = option;
    CurrentBootFlow = BootFlowCode::kBootHotKey;
  } else if (const BootFlowHandler handler = FindBoardHotKey(key)) {
    BoardHotKeyHandler = handler;
    CurrentBootFlow = BootFlowCode::kBoardHotKey;
  } else if (key.character == u'\t' && key.scan_code == ScanCode::kNone && QuietBootMode) {
    QuietBootMode = 0;
    HideBootLogo();
    RunPostLogoHiddenHook();
    DrawPostLogo();
  }
}

Status EFIAPI GluePollPostKeys(bool* setup_requested, BootFlowCode* code) {
  RunPollPostKeysHook();
  if (setup_requested) *setup_requested = EnterSetupFlag;
  if (code) *code = CurrentBootFlow;
  return PostRequestPending() ? Status::kSuccess : Status::kNotReady;
}

void EFIAPI GlueStopPostTimer() { StopPostKeyTimer(); }

void EFIAPI GlueUnlockDrives() { UnlockHddSecurityDrives(); }

PostGlueProtocol glue{GluePollPostKeys, GlueStopPostTimer, GlueUnlockDrives};
Handle glue_handle = nullptr;

}  // namespace

KeyCodeProtocol* ConsoleKeyboard() { return HandleProtocol<KeyCodeProtocol>(System().console_in_handle); }

Result<EngineKeyData> ReadWaitingKey(KeyCodeProtocol& keyboard) {
  EngineKeyData key{};
  TRY(keyboard.ReadKey(&keyboard, &key));
  if (key.IsStateChangeOnly()) return Status::kNotReady;
  return key;
}

Result<EngineKeyData> ReadKeyDroppingTypeAhead(KeyCodeProtocol& keyboard) {
  const EngineKeyData key = TRY(ReadWaitingKey(keyboard));
  while (ReadWaitingKey(keyboard)) continue;
  return key;
}

namespace {

// The settle time of the last box, which ends in the timer's notify function.
Event box_settle_timer;
bool box_settling = false;

}  // namespace

void StartBoxSettle() {
  if (!box_settle_timer) {
    // At kNotify, so that it ends also for a box that runs in a notify function of its own.
    Result<Event> timer = Event::OnSignal([] { box_settling = false; }, uefi::Tpl::kNotify);
    if (!timer) return;
    box_settle_timer = *std::move(timer);
  }
  box_settling = Succeeded(box_settle_timer.SetRelative(kBoxSettleTime));
}

bool BoxIsSettling() { return box_settling; }

void DropWaitingKeys(KeyCodeProtocol& keyboard) {
  EngineKeyData key{};
  while (Succeeded(keyboard.ReadKey(&keyboard, &key))) continue;
}

void WaitForConsoleKey() {
  const uefi::SimpleTextInputProtocol* input = System().con_in;
  if (!input) return;
  if (size_t index; CurrentTpl() == uefi::Tpl::kApplication) {
    IgnoreStatus(Boot().WaitForEvent(1, &input->wait_for_key, &index));
    return;
  }
  while (Boot().CheckEvent(input->wait_for_key) == Status::kNotReady) Stall(10ms);
}

void PollPostKeys() {
  KeyCodeProtocol* keyboard = ConsoleKeyboard();
  if (!keyboard || !System().con_in || PostRequestPending()) return;
  while (const Result<EngineKeyData> key = ReadKeyDroppingTypeAhead(*keyboard)) ActOnKey(*key);
}

void InstallPostGlueProtocol() {
  IgnoreStatus(InstallProtocol<PostGlueProtocol>(glue_handle, &glue));
  LocatePasswordPromptPolicy();
}

void UninstallPostGlueProtocol() {
  if (glue_handle)
    IgnoreStatus(UninstallProtocol<PostGlueProtocol>(std::exchange(glue_handle, nullptr), &glue));
}

}  // namespace foyer
