// What a widget reports to its owner.
#pragma once

#include <cstdint>
#include <functional>
#include <variant>

#include "engine/core/key_kind.h"
#include "toolkit/views/typed_value.h"

namespace foyer {

// Any other code is a key that the widget had no use for.
enum class OwnerEventCode : uint32_t {
  kNavigation = 3,   // The focus entered a row, or with a payload left it.
  kActivate = 9,     // Also a changed value.
  kEscape = 13,      // Also a press outside a list.
  kPageNotice = 23,  // Without a payload, the refresh tick.
  kFocusGained = 26,
  kFocusLost = 27,
  kHoverEntered = 28,
  kHoverLeft = 29,
  kFocusMoved = 30,
  kEditing = 31,  // Before a change.
  kLabelClick = 32,
};

constexpr OwnerEventCode OwnerEventOf(KeyKind key) { return static_cast<OwnerEventCode>(key); }

enum class PageNotice : uint8_t { kHidden, kVisible };

// The base of whatever an owner binds a widget to. The owner knows the real type and casts back.
struct OwnerContext {};

// A context of all ones names no owner, as null does: such a widget reports nothing.
inline OwnerContext* const kNoOwnerContext = reinterpret_cast<OwnerContext*>(~uintptr_t{0});

// A Value is a new value, a row's index or a small number that tells causes apart. An OwnerContext is that of
// the widget that now has the focus. A character is the one just typed into a password; the owner may replace
// it. A flag comes with a key that a page had no use for; the owner sets it when it has.
using OwnerPayload = std::variant<std::monostate, Value, PageNotice, OwnerContext*, char16_t*, bool*>;

struct OwnerEvent {
  OwnerEventCode code;
  OwnerPayload payload;

  // Each is null when the payload is of another kind.
  const Value* value() const { return std::get_if<Value>(&payload); }
  const uint64_t* number() const { return value() ? value()->number() : nullptr; }
  const PageNotice* notice() const { return std::get_if<PageNotice>(&payload); }
  OwnerContext* focused() const { return PointerTo<OwnerContext>(); }
  char16_t* character() const { return PointerTo<char16_t>(); }
  bool* handled() const { return PointerTo<bool>(); }

 private:
  template <class T>
  T* PointerTo() const {
    const auto* pointer = std::get_if<T*>(&payload);
    return pointer ? *pointer : nullptr;
  }
};

// The context is null for a widget that is bound to nothing. The callback may rebind or remove the widget.
using OwnerCallback = std::function<void(OwnerContext*, const OwnerEvent&)>;

}  // namespace foyer
