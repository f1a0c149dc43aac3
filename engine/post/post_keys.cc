#include "engine/post/post_keys.h"

#include <algorithm>
#include <deque>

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
#include "engine/post/standard_keyboard.h"
#include "engine/security/drive_unlock.h"
#include "platform/protocols/post_glue.h"
#include "platform/support/protocol.h"
#include "platform/support/wait.h"
#include "platform/support/wipe.h"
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

bool IsSetupKey(const EngineKeyData& key) {
  return std::ranges::any_of(kSetupKeys, [&](const HotKey& setup) { return KeyMatches(key, setup); });
}

void ActOnKey(const EngineKeyData& key) {
  if (KeyMatches(key, kBootMenuKey)) {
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

namespace {

// Whether the last read threw away keys typed after the key that it gave: typing is under way.
bool type_ahead_dropped = false;

}  // namespace

Result<EngineKeyData> ReadKeyDroppingTypeAhead(KeyCodeProtocol& keyboard) {
  type_ahead_dropped = false;
  const EngineKeyData key = TRY(ReadWaitingKey(keyboard));
  while (ReadWaitingKey(keyboard)) type_ahead_dropped = true;
  return key;
}

namespace {

// A time that ends in its timer's notify function.
struct SettleTime {
  Event timer;
  bool running = false;

  void Start(std::chrono::milliseconds length) {
    if (!timer) {
      // At kNotify, so that it ends also for a box that runs in a notify function of its own.
      Result<Event> made = Event::OnSignal([this] { running = false; }, uefi::Tpl::kNotify);
      if (!made) return;
      timer = *std::move(made);
    }
    running = Succeeded(timer.SetRelative(length));
  }
};

// The last box's: the whole, which each key or press that it throws away lengthens, and the time in which it
// throws presses away, which only presses lengthen.
SettleTime box_settle;
SettleTime pointer_settle;

// From the setup key until setup's password check; the keys are a secret.
std::optional<std::deque<EngineKeyData>> keys_typed_for_setup;

void KeepWaitingKeys(KeyCodeProtocol& keyboard) {
  EngineKeyData key{};
  while (Succeeded(keyboard.ReadKey(&keyboard, &key))) {
    if (!key.IsStateChangeOnly()) keys_typed_for_setup->push_back(key);
  }
  Wipe(&key, sizeof key);
}

}  // namespace

void StartBoxSettle(bool keys_were_waiting) {
  // The key that brought the box up is no typing; keys that came after it and before the box are.
  const bool typing = keys_were_waiting || std::exchange(type_ahead_dropped, false);
  for (SettleTime* settle : {&box_settle, &pointer_settle})
    settle->Start(typing ? kTypingPause : kBoxSettleTime);
}

bool BoxIsSettling() { return box_settle.running; }

bool SettlingBoxDropsKey() {
  if (!box_settle.running) return false;
  box_settle.Start(kTypingPause);
  return true;
}

bool SettlingBoxDropsPress() {
  if (!pointer_settle.running) return false;
  DroppedPressReleased();  // And again when it is let go, however long it is held.
  return true;
}

void DroppedPressReleased() {
  for (SettleTime* settle : {&box_settle, &pointer_settle}) settle->Start(kPointerRest);
}

bool DropWaitingKeys(KeyCodeProtocol& keyboard) {
  EngineKeyData key{};
  bool dropped = false;
  while (Succeeded(keyboard.ReadKey(&keyboard, &key))) dropped = true;
  return dropped;
}

void SettleNewBox(bool typing_seen) {
  KeyCodeProtocol* keyboard = KeyboardForBoxes();
  const bool waiting = keyboard && DropWaitingKeys(*keyboard);
  StartBoxSettle(waiting || typing_seen);
}

bool KeyIsWaiting() {
  const uefi::SimpleTextInputProtocol* input = System().con_in;
  return input && Boot().CheckEvent(input->wait_for_key) == Status::kSuccess;
}

std::optional<std::vector<EngineKeyData>> TakeKeysTypedForSetup() {
  if (!keys_typed_for_setup) return std::nullopt;
  std::vector<EngineKeyData> keys;
  // Room first, so that growing leaves no copies of a secret behind.
  keys.reserve(keys_typed_for_setup->size());
  keys.assign(keys_typed_for_setup->begin(), keys_typed_for_setup->end());
  ForgetKeysTypedForSetup();
  return keys;
}

bool ForgetKeysTypedForSetup() {
  if (!keys_typed_for_setup) return false;
  const bool held = !keys_typed_for_setup->empty();
  for (EngineKeyData& key : *keys_typed_for_setup) Wipe(&key, sizeof key);
  keys_typed_for_setup.reset();
  return held;
}

void ResetConsoleInput() {
  uefi::SimpleTextInputProtocol* input = System().con_in;
  if (!input) return;
  if (KeyCodeProtocol* keyboard = KeyboardForBoxes(); keyboard && keys_typed_for_setup)
    KeepWaitingKeys(*keyboard);
  IgnoreStatus(input->Reset(input, false));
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
  if (!keyboard || !System().con_in) return;
  if (keys_typed_for_setup) return KeepWaitingKeys(*keyboard);
  if (PostRequestPending()) return;
  while (const Result<EngineKeyData> key = ReadWaitingKey(*keyboard)) {
    if (IsSetupKey(*key)) {
      EnterSetupFlag = true;
      keys_typed_for_setup.emplace();
      return KeepWaitingKeys(*keyboard);
    }
    while (ReadWaitingKey(*keyboard)) continue;  // What was typed ahead of a hot key is not acted on.
    ActOnKey(*key);
  }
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
