// Keyboard input.
#pragma once

#include "platform/uefi/base.h"

namespace uefi {

enum class ScanCode : uint16_t {
  kNone,
  kUp,
  kDown,
  kRight,
  kLeft,
  kHome,
  kEnd,
  kInsert,
  kDelete,
  kPageUp,
  kPageDown,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
  kEscape,
};

struct InputKey {
  ScanCode scan_code;
  char16_t character;
};

inline constexpr uint32_t kShiftStateValid = 0x80000000;
inline constexpr uint32_t kRightShift = 0x01;
inline constexpr uint32_t kLeftShift = 0x02;
inline constexpr uint32_t kRightControl = 0x04;
inline constexpr uint32_t kLeftControl = 0x08;
inline constexpr uint32_t kRightAlt = 0x10;
inline constexpr uint32_t kLeftAlt = 0x20;
inline constexpr uint32_t kRightLogo = 0x40;
inline constexpr uint32_t kLeftLogo = 0x80;
inline constexpr uint32_t kMenuKey = 0x100;
inline constexpr uint32_t kSysRequest = 0x200;
inline constexpr uint32_t kEitherShift = kRightShift | kLeftShift;
inline constexpr uint32_t kEitherControl = kRightControl | kLeftControl;
inline constexpr uint32_t kEitherAlt = kRightAlt | kLeftAlt;
inline constexpr uint32_t kEitherLogo = kRightLogo | kLeftLogo;

inline constexpr uint8_t kToggleStateValid = 0x80;
inline constexpr uint8_t kKeyStateExposed = 0x40;
inline constexpr uint8_t kCapsLockActive = 0x04;

struct KeyData {
  InputKey key;
  uint32_t shift_state;
  uint8_t toggle_state;
};
static_assert(sizeof(KeyData) == 12);

struct SimpleTextInputProtocol {
  static constexpr Guid kGuid = "387477C1-69C7-11D2-8E39-00A0C969723B"_guid;

  Status(EFIAPI* Reset)(SimpleTextInputProtocol* self, bool extended_verification);
  Status(EFIAPI* ReadKeyStroke)(SimpleTextInputProtocol* self, InputKey* key);
  Event wait_for_key;
};

struct SimpleTextInputExProtocol {
  static constexpr Guid kGuid = "DD9E7534-7762-4698-8C14-F58517A625AA"_guid;

  Status(EFIAPI* Reset)(SimpleTextInputExProtocol* self, bool extended_verification);
  Status(EFIAPI* ReadKeyStrokeEx)(SimpleTextInputExProtocol* self, KeyData* key);
  Event wait_for_key;
  Status(EFIAPI* SetState)(SimpleTextInputExProtocol* self, const uint8_t* toggle_state);
  void* RegisterKeyNotify;
  void* UnregisterKeyNotify;
};

}  // namespace uefi
