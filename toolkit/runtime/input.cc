// Reads the keyboard and the pointer, once in each pass.
#include "engine/core/hook_table.h"
#include "engine/post/post_keys.h"
#include "platform/support/result.h"
#include "toolkit/runtime/application.h"
#include "toolkit/runtime/focus_manager.h"
#include "toolkit/runtime/pointer_dispatcher.h"
#include "toolkit/runtime/screen_manager.h"

namespace foyer {
namespace {

std::optional<EngineKeyData> ReadKey(const Application& application) {
  if (KeyCodeProtocol* input = application.key_code_input) {
    // The rest is dropped, so that a repeating key never piles up behind a slow frame.
    const Result<EngineKeyData> key = ReadKeyDroppingTypeAhead(*input);
    return key ? std::optional(*key) : std::nullopt;
  }
  uefi::KeyData raw{};
  auto* input = application.text_input;
  if (!input || Failed(input->ReadKeyStrokeEx(input, &raw))) return std::nullopt;
  const EngineKeyData key{.scan_code = raw.key.scan_code,
                          .character = raw.key.character,
                          .shift_state = raw.shift_state,
                          .toggle_state = raw.toggle_state};
  // A change of shift or toggle state alone is no key. Keys that wait are left for the next passes.
  if (key.IsStateChangeOnly()) return std::nullopt;
  return key;
}

void DispatchWheel(uefi::ScanCode arrow) {
  EngineKeyData& key = GetApplication().current_key;
  key.scan_code = arrow;
  key.character = 0;
  DispatchKey();
}

// A box that has just been drawn throws a new press of the left button away, as it does a key. The views see
// the button up until it is released: neither the press nor its release answers the box, which settles on
// until the pointer has rested.
PointerAction UnlessDropped(PointerAction action) {
  Application& application = GetApplication();
  if (action != PointerAction::kLeft) {
    if (std::exchange(application.left_press_dropped, false)) DroppedPressReleased();
  } else if (!application.left_held && !application.left_press_dropped && SettlingBoxDropsPress()) {
    application.left_press_dropped = true;
  }
  return application.left_press_dropped ? PointerAction::kNone : action;
}

// The new state is stored first: a handler may run a modal loop, which reads the pointer too.
void DispatchButtons(PointerAction reading) {
  const PointerAction action = UnlessDropped(reading);
  Application& application = GetApplication();
  CPointerDispatcher& dispatcher = GetPointerDispatcher();
  const Point& at = application.pointer;
  const bool left_was_held = std::exchange(application.left_held, action == PointerAction::kLeft);
  const bool right_was_held = std::exchange(application.right_held, action == PointerAction::kRight);

  if (action == PointerAction::kLeft) {
    left_was_held ? dispatcher.OnMove(at) : dispatcher.OnLeftDown(at);
    if (right_was_held) dispatcher.OnRightUp();
  } else if (action == PointerAction::kRight) {
    right_was_held ? dispatcher.OnMove(at) : dispatcher.OnRightDown(at);
    if (left_was_held) dispatcher.OnLeftUp(at);
  } else if (action == PointerAction::kThird) {
    dispatcher.OnButton3(at);
    if (right_was_held) dispatcher.OnRightUp();
  } else {
    if (left_was_held) dispatcher.OnLeftUp(at);
    if (right_was_held) dispatcher.OnRightUp();
    dispatcher.OnMove(at);
  }
}

}  // namespace

void DispatchKey() { GetFocusManager().OnKey(RunMapKeyActionHook(GetApplication().current_key)); }

bool DropWaitingKeys() {
  const Application& application = GetApplication();
  if (KeyCodeProtocol* input = application.key_code_input) return DropWaitingKeys(*input);
  uefi::KeyData raw{};
  bool dropped = false;
  if (auto* input = application.text_input) {
    while (Succeeded(input->ReadKeyStrokeEx(input, &raw))) dropped = true;
  }
  return dropped;
}

void DropPointerPress() {
  Application& application = GetApplication();
  if (!std::exchange(application.left_held, false)) return;
  application.left_press_dropped = true;
  ResetPointerListeners();
}

void SettleOpenedBox() {
  StartBoxSettle(DropWaitingKeys());
  DropPointerPress();
}

bool PollKeys() {
  const std::optional<EngineKeyData> key = ReadKey(GetApplication());
  if (!key || SettlingBoxDropsKey()) return false;
  GetApplication().current_key = *key;
  DispatchKey();
  return true;
}

bool PollPointer() {
  Application& application = GetApplication();
  const auto sample = application.pointer_adapter ? application.pointer_adapter->ReadPointer() : std::nullopt;
  if (!sample) return false;
  if (sample->action == PointerAction::kWheelUp) {
    DispatchWheel(uefi::ScanCode::kUp);
  } else if (sample->action == PointerAction::kWheelDown) {
    DispatchWheel(uefi::ScanCode::kDown);
  } else {
    application.pointer = sample->position;
    DispatchButtons(sample->action);
    if (CView* cursor = GetScreenManager().cursor_view.get()) cursor->SetPosition(application.pointer);
  }
  return true;
}

}  // namespace foyer
