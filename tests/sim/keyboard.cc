/*
 * Feeds keystrokes from one queue to both text input protocols, so a key read through one is gone
 * for the other. Press and Send add at the back, and reads take from the front. Install creates
 * the wait events and must come before anyone waits for a key.
 */
#include "tests/sim/keyboard.h"

#include "platform/support/protocol.h"
#include "tests/sim/events.h"
#include "tests/sim/scheduler.h"

namespace foyer::sim {
namespace {

using Simple = uefi::SimpleTextInputProtocol;
using Extended = uefi::SimpleTextInputExProtocol;

// Runs when the event is checked or waited on. It leaves the key in the queue, so the event is
// signalled again until the key is read.
void EFIAPI SignalWhenKeyWaits(uefi::Event event, void* keyboard) {
  if (static_cast<Keyboard*>(keyboard)->has_key()) IgnoreStatus(Boot().SignalEvent(event));
}

}  // namespace

Keyboard::Keyboard()
    : Simple{Thunk<&Keyboard::OnReset>::Call, Thunk<&Keyboard::OnRead>::Call},
      Extended{Thunk<&Keyboard::OnReset>::Call, Thunk<&Keyboard::OnReadEx>::Call, nullptr,
               Thunk<&Keyboard::OnSetState>::Call} {}

void Keyboard::Install() {
  // Each protocol has its own event. The context is the Keyboard itself, as the notify function
  // casts it back from void*.
  for (uefi::Event* event : {&this->Simple::wait_for_key, &this->Extended::wait_for_key}) {
    IgnoreStatus(
        Boot().CreateEvent(uefi::kEventNotifyWait, uefi::Tpl::kNotify, SignalWhenKeyWaits, this, event));
  }
  System().con_in = this;
  IgnoreStatus(InstallProtocol<Extended>(System().console_in_handle, this));
  IgnoreStatus(InstallProtocol<Simple>(System().console_in_handle, this));
}

void Keyboard::Press(Key key, uint32_t modifiers) {
  // Splits the key in two: u'a' gives scan code 0 and 'a', while kUp, 1 << 16, gives scan code 1
  // and no character.
  const uint32_t code = std::to_underlying(key);
  Send({{uefi::ScanCode(code >> 16), char16_t(code)},
        uefi::kShiftStateValid | modifiers,
        uefi::kToggleStateValid});
}

Status Keyboard::OnReset(bool) {
  waiting_.clear();
  return Status::kSuccess;
}

Status Keyboard::OnRead(uefi::InputKey* key) {
  uefi::KeyData record;
  TRY(OnReadEx(&record));
  *key = record.key;
  return Status::kSuccess;
}

Status Keyboard::OnReadEx(uefi::KeyData* record) {
  RequireTpl(uefi::Tpl::kNotify, "ReadKeyStroke");
  if (waiting_.empty()) {
    // Reached on each poll of an empty queue, before the caller learns that there is no key.
    Idle();
    return Status::kNotReady;
  }
  *record = waiting_.front();
  waiting_.pop_front();
  return Status::kSuccess;
}

}  // namespace foyer::sim
