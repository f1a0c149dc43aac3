// Reads the graphical setup's screen as a user would: the texts in sight, and where they are.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/views/view.h"

namespace foyer::sim {

struct ShownText {
  std::u16string text;  // Without colour sequences.
  Rect area;            // What can be seen of it.
  CView* view;
  std::u16string drawn;  // As it was drawn: a text that is fitted to its line may end in an ellipsis.
};

constexpr Point CentreOf(const Rect& area) {
  return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

// Bottom first. A text is in sight when it is drawn, not clipped away and not wholly under something opaque.
std::vector<ShownText> ShownTexts();

// The topmost text that is exactly `text`, else the topmost that contains it.
std::optional<ShownText> FindShownText(std::u16string_view text);

// For a failed test's message: one text a line, with its place.
std::string DescribeShownTexts();

// For a translator: "x, y  text" a line, top to bottom and left to right, line breaks in a text as "\n".
std::string ListShownTexts();

// Where the screenshots' lists of texts go: the folder that FOYER_SCREENSHOTS names, else
// build/host/screen_texts.
std::filesystem::path ScreenTextsFolder();

}  // namespace foyer::sim
