// The character grid that every text-mode screen is drawn into. Drawing never touches the console: whoever
// draws marks the rows dirty, and FlushTextScreen sends what changed.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "engine/core/engine_state.h"
#include "engine/textui/text_attribute.h"

namespace foyer {

inline constexpr size_t kMaxTextColumns = 100;
inline constexpr size_t kMaxTextRows = 31;

// TextColumns and TextRows, never more than the grid holds. Signed, as are all positions on the screen, since
// a layout that does not fit comes out negative.
inline int ScreenColumns() { return std::min(TextColumns, kMaxTextColumns); }
inline int ScreenRows() { return std::min(TextRows, kMaxTextRows); }

struct TextCell {
  char16_t character;  // A wide glyph covers the next cell too, whose own character is then not shown.
  TextAttribute attribute;

  friend constexpr bool operator==(TextCell, TextCell) = default;
};

inline constexpr TextCell kBlankCell{u' ', attribute::kLightGrey};

// Row after row, at the current column count. Too large for the stack.
using TextScreenBuffer = std::array<TextCell, kMaxTextColumns * kMaxTextRows>;

inline int CellIndex(int column, int row) { return row * ScreenColumns() + column; }

inline TextScreenBuffer LiveTextScreen{};
// What the console is known to show; zeros where that is unknown.
inline TextScreenBuffer ShadowTextScreen{};

// For when something other than a flush has changed the screen: a dirty row is then written whole.
inline void ForgetConsoleContents() { ShadowTextScreen.fill({}); }

struct RowRange {
  int first;
  int last;  // Inclusive.
};

// Widen the range of rows that the next flush looks at. Rows outside the screen are ignored.
void MarkRowsDirty(int first, int last);
void MarkAllRowsDirty();
// The dirty rows that are on the screen. None is dirty afterwards.
std::optional<RowRange> TakeDirtyRows();

// Blanks the live buffer.
void ResetTextScreenBuffer();
// Blanks the live buffer and the console. Does not flush.
void ClearTextScreen();

using SavedTextScreen = std::unique_ptr<const TextScreenBuffer>;
SavedTextScreen SaveTextScreen();
// Rewrites the whole console from the copy. Null does nothing.
void RestoreTextScreen(SavedTextScreen saved);

}  // namespace foyer
