// The part of the text screen in which POST messages are printed, and which scrolls when it is full.
#pragma once

#include <string_view>

#include "engine/textui/text_screen.h"

namespace foyer {

struct MessageWindow {
  int left = 0;
  int right = kMaxTextColumns;  // Not included.
  int top = 0;
  int bottom = kMaxTextRows;  // Included, as far as the screen has it.
  int cursor_column = 0;
  int cursor_row = 0;
  bool placed = false;  // Until SetMessageWindowTop has run, messages wait in the buffer.
  TextAttribute colours = attribute::kKeep;
};

inline MessageWindow PostMessageWindow;

// With `new_line` the text wraps inside the window and the cursor goes to the next row. Without it the text
// may use the whole width of the screen and the cursor stays behind it.
void PrintPostMessage(std::u16string_view text, bool new_line);

// Moves the window's rows up by one. Marks nothing dirty.
void ScrollMessageWindow();

// The first call moves the window, with the messages so far, down to `row`. Every call shows the messages.
void SetMessageWindowTop(int row);

// Keeps the messages in their rows when the screen gets narrower.
void ReflowTextColumns(size_t new_columns, size_t old_columns);

}  // namespace foyer
