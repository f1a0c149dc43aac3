// The input of the text-mode controls: keys, and the ticks of a timer.
#pragma once

#include <memory>
#include <variant>

#include "engine/post/key_map.h"
#include "platform/support/event.h"

namespace foyer {

struct TimerTicks {
  uint32_t count;
};

// One piece of input, or none.
struct ActionRecord {
  std::variant<std::monostate, EngineKeyData, TimerTicks, PointerEventRecord> payload;

  // Each is null for an action of another kind.
  const EngineKeyData* key() const { return std::get_if<EngineKeyData>(&payload); }
  const TimerTicks* ticks() const { return std::get_if<TimerTicks>(&payload); }
  const PointerEventRecord* pointer() const { return std::get_if<PointerEventRecord>(&payload); }

  bool pending() const { return !std::holds_alternative<std::monostate>(payload); }
  void Clear() { payload = std::monostate(); }

  // What the board's hooks make of a key or a pointer event.
  KeyKind Meaning() const;
};

class ActionReader {
 public:
  static Result<std::unique_ptr<ActionReader>> Create();

  ActionRecord& action() { return action_; }

  // Makes an action pending, unless one is: the ticks since the last ones, else a key. kUnsupported when
  // nothing came in time.
  Status Read();

  // Drops the pending action and waits for the next.
  ActionRecord& Next();

  // For a box that starts its loop: the next Next, which it calls once it has drawn itself, first drops the
  // keys that wait. They were pressed before the box was on the screen, and answer nothing in it.
  void OpenBox() { box_opening_ = true; }

 private:
  ActionReader() = default;

  ActionRecord action_;
  bool box_opening_ = false;
  uint32_t ticks_ = 0;
  Event timer_;
};

// The reader of the text-mode setup while that runs. Message boxes share it rather than start their own.
inline ActionReader* ApplicationActionReader = nullptr;

enum class TypeAhead { kDrop, kKeep };

// Waits up to 50 ms, at any TPL up to kCallback. kNotReady when no key came, kUnsupported without any console
// input.
Result<EngineKeyData> ReadKeyWithTimeout(TypeAhead type_ahead = TypeAhead::kDrop);

// A record that reports no key of its own, such as a modifier going down. It is no reason to complain.
bool IsSilentKey(const EngineKeyData& key);

}  // namespace foyer
