#include "engine/post/key_map.h"

#include "platform/support/text.h"

namespace foyer {
namespace {

using uefi::ScanCode;

struct KeyMapRow {
  HotKey key;
  KeyKind action;
};

constexpr KeyMapRow kKeyMap[] = {
    {{.character = u'\r'}, KeyKind::kEnter},
    {{.character = u'\t'}, KeyKind::kTab},
    {{.character = u'\t', .shift_state = uefi::kEitherShift}, KeyKind::kShiftTab},
    {{.character = u'\b'}, KeyKind::kBackspace},
    {{.character = u'-'}, KeyKind::kMinus},
    {{.character = u' '}, KeyKind::kSpace},
    {{.character = u'+'}, KeyKind::kPlus},
    {{.scan_code = ScanCode::kLeft}, KeyKind::kLeft},
    {{.scan_code = ScanCode::kRight}, KeyKind::kRight},
    {{.scan_code = ScanCode::kUp}, KeyKind::kUp},
    {{.scan_code = ScanCode::kDown}, KeyKind::kDown},
    {{.scan_code = ScanCode::kEscape}, KeyKind::kEscape},
    {{.scan_code = ScanCode::kPageUp}, KeyKind::kPageUp},
    {{.scan_code = ScanCode::kPageDown}, KeyKind::kPageDown},
    {{.character = u'k'}, KeyKind::kLetterK},
    {{.character = u'm'}, KeyKind::kLetterM},
    {{.scan_code = ScanCode::kHome}, KeyKind::kHome},
    {{.scan_code = ScanCode::kEnd}, KeyKind::kEnd},
};

}  // namespace

bool KeyShiftStateMatches(uint32_t actual, uint32_t required) {
  actual &= ~uefi::kShiftStateValid;
  required &= ~uefi::kShiftStateValid;
  for (const uint32_t pair :
       {uefi::kEitherShift, uefi::kEitherControl, uefi::kEitherAlt, uefi::kEitherLogo}) {
    if ((required & pair) == pair && (actual & pair)) actual |= pair;
  }
  return actual == required;
}

bool KeyMatches(const EngineKeyData& key, const HotKey& hot_key) {
  return key.scan_code == hot_key.scan_code && key.character == hot_key.character &&
         KeyShiftStateMatches(key.shift_state, hot_key.shift_state);
}

KeyKind MapKeyToAction(EngineKeyData key) {
  for (const KeyMapRow& row : kKeyMap) {
    if (KeyMatches(key, row.key)) return row.action;
  }
  const char16_t upper = ToUpperAscii(key.character);
  if (upper >= u'A' && upper <= u'Z') return KeyKind::kLetter;
  return IsDigit(key.character) ? KeyKind::kDigit : KeyKind::kNone;
}

KeyKind MapMouseAction(const PointerEventRecord* event) {
  if (!event) return KeyKind::kNone;
  switch (event->kind) {
    case PointerEventKind::kRightClick:
      return KeyKind::kEscape;
    case PointerEventKind::kClick:
      return KeyKind::kPointerClick;
    case PointerEventKind::kDoubleClick:
      return KeyKind::kEnter;
    case PointerEventKind::kDown:
      return KeyKind::kPointerDown;
    case PointerEventKind::kUp:
      return KeyKind::kPointerUp;
  }
  return KeyKind::kNone;
}

}  // namespace foyer
