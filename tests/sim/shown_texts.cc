/*
 * Finds the texts in sight by walking the view tree from the root, each parent before its
 * children. Collect adds labels to one shared list and removes those that a later opaque view
 * covers. The search and both listings start from a fresh walk, so they reflect the screen at the
 * time of the call.
 */
#include "tests/sim/shown_texts.h"

#include <algorithm>
#include <cstdlib>
#include <format>

#include "platform/support/text.h"
#include "tests/sim/paths.h"
#include "toolkit/runtime/screen_manager.h"
#include "toolkit/text/text_label.h"

namespace foyer::sim {
namespace {

void Collect(CView& view, Rect clip, std::vector<ShownText>& texts) {
  // Returning here hides the children as well.
  if (!view.GetVisible() || !view.IsOnScreen() || view.GetAlpha() == 0) return;
  const Rect bounds = view.GetBounds().Intersection(clip);
  const bool opaque_image = view.GetImageShown() && view.GetImage() && view.GetImage()->opaque();
  // Done before this view's own label is added, so its background can't remove its own text. A
  // text that sticks out even partly stays, with its area unchanged.
  if (view.GetEffectiveAlpha() == kOpaqueAlpha &&
      (opaque_image || AlphaOf(view.GetBackgroundColour()) == kOpaqueAlpha))
    std::erase_if(texts, [&](const ShownText& below) { return bounds.Contains(below.area); });

  const auto* label = view.GetDelegate() ? view.GetDelegate()->As<CTextLabel>() : nullptr;
  if (label && view.GetSurface()) {
    const Rect area = view.GetSurface()->area().Moved(view.GetBounds().origin()).Intersection(bounds);
    if (!area.empty())
      texts.push_back({label->layout().display_text(), area, &view, label->layout().shown_text()});
  }
  // A view that doesn't clip passes on the clip it was given, so its children can show outside it.
  for (CView& child : view.children()) Collect(child, view.GetClipsChildren() ? bounds : clip, texts);
}

}  // namespace

std::vector<ShownText> ShownTexts() {
  std::vector<ShownText> texts;
  if (CView* root = GetScreenManager().root()) Collect(*root, root->GetBounds(), texts);
  return texts;
}

std::optional<ShownText> FindShownText(std::u16string_view text) {
  std::optional<ShownText> exact, partial;
  for (const ShownText& shown : ShownTexts()) {
    // Later matches replace earlier ones, and the list runs bottom first, so the topmost wins.
    if (shown.text.contains(text)) (shown.text == text ? exact : partial) = shown;
  }
  return exact ? exact : partial;
}

std::string DescribeShownTexts() {
  std::string description;
  for (const ShownText& shown : ShownTexts())
    description += std::format("{:4},{:4}  {}\n", shown.area.left, shown.area.top, ToUtf8(shown.drawn));
  return description;
}

std::string ListShownTexts() {
  std::vector<ShownText> texts = ShownTexts();
  std::ranges::stable_sort(texts, {},
                           [](const ShownText& text) { return std::pair(text.area.top, text.area.left); });
  std::string list;
  for (const auto& [text, area, view, drawn] : texts) {
    std::string line = ToUtf8(text);
    // The search resumes at the inserted backslash, which can't match, so the loop ends.
    for (size_t at = 0; (at = line.find_first_of("\r\n", at)) != line.npos;) line.replace(at, 1, "\\n");
    list += std::format("{}, {}  {}\n", area.left, area.top, line);
  }
  return list;
}

std::filesystem::path ScreenTextsFolder() {
  const char* folder = std::getenv("FOYER_SCREENSHOTS");
  return folder ? std::filesystem::path(folder) : BuildPath("screen_texts");
}

}  // namespace foyer::sim
