// Brings the console up to date with the text screen, and prepares the console for it.
#pragma once

#include "engine/textui/text_screen.h"
#include "platform/support/result.h"

namespace foyer {

// Starts with a blank live buffer and nothing known of the console.
void CreateTextScreenBuffers();

// Writes what changed in the dirty rows. Without a console they stay dirty.
void FlushTextScreen();

inline void FlushTextRows(int first, int last) {
  MarkRowsDirty(first, last);
  FlushTextScreen();
}

// Selects the console's mode of TextColumns x TextRows; when there is none, mode 0 and a screen of 80 x 24.
Status SelectTextMode();

struct TextSize {
  size_t columns;
  size_t rows;
};
// Of the console's current mode; nothing when there is no console or it does not tell.
std::optional<TextSize> ConsoleTextSize();

// Takes TextColumns and TextRows from the console's current mode, at most 100 x 31; 80 x 24 when it does not
// tell.
void AdoptConsoleTextSize();

// Shows the console's cursor in a cell, in the given colours.
void ShowTextCursor(int column, int row, TextAttribute colours);

// Clears the console, whatever others left on it, and hides its cursor. The live buffer stays.
void BlankConsole();

// Fills the graphics screen, if there is one, with black.
void ClearGraphicsScreen();

}  // namespace foyer
