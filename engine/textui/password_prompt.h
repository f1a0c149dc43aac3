// The text-mode password prompt of POST, and the access level that it grants.
#pragma once

#include <span>

#include "engine/post/post_state.h"
#include "platform/protocols/key_code.h"
#include "platform/support/result.h"
#include "platform/uefi/hii.h"

namespace foyer {

// Keeps the level and, unless it is kNone, publishes it for other drivers.
void SetSystemAccess(AccessLevel level);

// Asks until an installed password is typed, and grants its level. Each wrong entry takes one of the `tries`.
// Gives kNone when they have run out or there is no keyboard; halting is then up to the caller.
AccessLevel PasswordPromptLoop(size_t& tries);

// The pieces of the prompt, which the drive unlock uses too. Each defers to the override protocol.

struct EntryPosition {
  size_t column = 0;
  size_t row = 0;
};

// Draws a box with an engine string as its title and room for an entry of `width` cells.
EntryPosition PasswordPromptBox(uefi::StringId title, size_t width);

// Reads a masked entry of at most buffer.size() - 1 characters, padded with zeros. Esc gives kAborted. The
// keys `typed_ahead` come first, as if typed in the box; a key that a settling box throws away does not
// count.
Status PasswordRead(std::span<char16_t> buffer, EntryPosition at,
                    std::span<const EngineKeyData> typed_ahead = {});

// Shows an engine string in place of the entry. With `wait` it goes away when Enter is pressed.
void PasswordErrorBox(size_t width, uefi::StringId message, EntryPosition at, bool wait);

}  // namespace foyer
