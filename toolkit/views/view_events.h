// What travels between views: event codes, pointer events and change notifications.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/key_kind.h"

namespace foyer {

class CView;

enum class ViewEventCode : uint32_t {
  kArrangementChanged = 3,
  // Keys that nothing below had a use for.
  kLeft = 0x9006,
  kRight = 0x9007,
  kUp = 0x9008,
  kDown = 0x9009,
  kTab = 0x900D,
  kPageUp = 0x9010,
  kPageDown = 0x9011,
  kHome = 0x9012,
  kEnd = 0x9013,

  kRevealFocus = 0x900C,  // Scroll CurrentFocusedView into sight.
  kCollapseAll = 0x900E,
  kExpandAll = 0x900F,
  kFocusGained = 0x10001,
  kFocusLost = 0x10002,
  kHoverEntered = 0x10003,
  kHoverLeft = 0x10004,
  kRepaintRequest = 0x10009,
  // Broadcast when the texts are to be shown in another language: what a widget fetched itself, it fetches
  // again.
  kLanguageChanged = 0x1000A,
};

// Between the nine navigation keys and their codes. Anything else gives none.
std::optional<ViewEventCode> NavigationEventOf(KeyKind key);
std::optional<KeyKind> NavigationKeyOf(ViewEventCode code);

struct PointerEvent {
  // Relative to the view that first received the event; they stay as they are while it climbs.
  int x = 0;
  int y = 0;
  CView* hit = nullptr;  // The view under the pointer, or null.
};

// What a listener watches. Combine with |.
using ViewChanges = uint8_t;
inline constexpr ViewChanges kXChanged = 1;
inline constexpr ViewChanges kYChanged = 2;
inline constexpr ViewChanges kWidthChanged = 4;
inline constexpr ViewChanges kHeightChanged = 8;
inline constexpr ViewChanges kContentChanged = 16;
inline constexpr ViewChanges kLayoutChanged = kYChanged | kContentChanged;

}  // namespace foyer
