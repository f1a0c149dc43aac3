// Where a line may break inside a run of text that has no spaces: Chinese and Japanese are written without
// them, so a line may end between any two of their characters, except before closing punctuation and after
// opening.
#pragma once

namespace foyer {

// True when a line may end between `before` and `after`, neither of which is white space.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace foyer
