// Turns keys and pointer events into actions. Readers go through RunMapKeyActionHook and
// RunMapMouseActionHook, so that a board can remap them.
#pragma once

#include "engine/core/key_kind.h"
#include "platform/protocols/post_manager.h"

namespace foyer {

enum class PointerEventKind : uint32_t { kRightClick = 1, kClick = 2, kDoubleClick = 4, kDown = 6, kUp = 9 };

// The position is a cell of the text screen.
struct PointerEventRecord {
  uint32_t column;
  uint32_t row;
  PointerEventKind kind;
};

KeyKind MapKeyToAction(EngineKeyData key);
KeyKind MapMouseAction(const PointerEventRecord* event);

// A required pair of modifiers accepts either key of the pair; no other modifier may be down.
bool KeyShiftStateMatches(uint32_t actual, uint32_t required);

bool KeyMatches(const EngineKeyData& key, const HotKey& hot_key);

}  // namespace foyer
