// The keyboard protocol that the platform's console driver puts on the console-input handle.
#pragma once

#include "platform/uefi/text_input.h"

namespace foyer {

struct EngineKeyData {
  uefi::ScanCode scan_code;
  char16_t character;
  uint32_t shift_state;
  uint8_t toggle_state;
  uint8_t reserved[11];  // Copied with the record, never interpreted.

  // True for a record that reports a change of key state rather than a key. Readers skip those.
  constexpr bool IsStateChangeOnly() const {
    return (toggle_state & uefi::kKeyStateExposed) && scan_code == uefi::ScanCode::kNone && character == 0;
  }
};
static_assert(sizeof(EngineKeyData) == 20);

struct KeyCodeProtocol {
  static constexpr uefi::Guid kGuid = "0ADFB62D-FF74-484C-8944-F85C4BEA87A8"_guid;

  uefi::Status(EFIAPI* Reset)(KeyCodeProtocol* self, bool extended_verification);
  // Fails when no key is waiting. May be called at up to Tpl::kCallback.
  uefi::Status(EFIAPI* ReadKey)(KeyCodeProtocol* self, EngineKeyData* key);
  uefi::Event wait_for_key;
};
static_assert(offsetof(KeyCodeProtocol, wait_for_key) == 16);

}  // namespace foyer
