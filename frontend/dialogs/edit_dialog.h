// The dialog that asks for one line of text.
#pragma once

#include "frontend/bridge/page_def.h"

namespace foyer {

// Waits for the answer. Nothing after Cancel or Esc.
std::optional<std::u16string> AskForText(TextSource title, TextSource prompt, std::u16string text,
                                         size_t max_length);

// The same for a driver. `text` has room for `max_length` characters and a terminator, and changes only on
// Ok. Without a package the title and the prompt are our own.
void ShowEditBox(uefi::HiiHandle package, uefi::StringId title, uefi::StringId prompt, char16_t* text,
                 size_t max_length);

}  // namespace foyer
