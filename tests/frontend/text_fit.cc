/*
 * Looks for layout faults among the texts inside the last shown page. Each label is checked for
 * glyphs its font lacks, then for room in its own box, then against the clipping views above it,
 * and last against the texts listed before it. Faults are gathered as lines and not asserted here,
 * so the caller decides what a fault means and sees them all at once.
 */
#include "tests/frontend/text_fit.h"

#include <algorithm>

#include "frontend/bridge/page_switching.h"
#include "platform/support/text.h"
#include "tests/sim/shown_texts.h"
#include "toolkit/text/text_label.h"
#include "toolkit/views/surface.h"

namespace foyer::sim {
namespace {

// A list may cut off what it can scroll to.
bool IsCutOff(const CView& label) {
  const Rect ink = label.GetSurface()->area().Moved(label.GetBounds().origin());
  for (const CView* view = label.GetParent(); view; view = view->GetParent()) {
    const Rect clip = view->GetBounds();
    if (!view->GetClipsChildren()) continue;
    // Comes before the scroller's exception: a text cut at its left or right side counts even
    // within a list, and only one cut above or below is excused.
    if (ink.left < clip.left || ink.right > clip.right) return true;
    if (view->GetDelegate() && !view->GetDelegate()->AsWidget()) return false;  // A scroller.
    if (!clip.Contains(ink)) return true;
  }
  return false;
}

// Our own texts are to fit whole, also where a long name would end in an ellipsis.
bool Overflows(const CTextLabel& label) {
  const auto [width, height] = label.view().GetSize();
  if (label.layout().shown_text() != label.layout().display_text()) return true;
  if (!label.format.multi_line) return MeasureTextWidth(label.layout().display_text(), label.font()) > width;
  // Counts each wrapped line as one font size high: three lines of size 20 need a height of 60.
  return label.layout().LineCount(label.font(), label.format, width) * label.font().size() > height;
}

}  // namespace

std::string FindTextFaults() {
  std::vector<ShownText> texts = ShownTexts();
  std::erase_if(texts,
                [](const ShownText& shown) { return !shown.view->IsInside(*LastShownNode()->view()); });

  std::string faults;
  for (auto shown = texts.begin(); shown != texts.end(); ++shown) {
    const CTextLabel& label = *shown->view->GetDelegate()->As<CTextLabel>();
    const auto report = [&](const std::string& fault) {
      faults += "\"" + ToUtf8(shown->text) + "\" " + fault + "\n";
    };
    if (std::ranges::any_of(shown->text, [&](char16_t c) { return c > u' ' && !label.font().HasGlyph(c); }))
      report("lacks a glyph");
    if (Overflows(label) || IsCutOff(*shown->view)) report("does not fit");
    // Compares with earlier texts only, so that a pair that overlaps is reported once and no text
    // meets itself.
    for (auto other = texts.begin(); other != shown; ++other) {
      if (shown->area.Intersects(other->area)) report("runs into \"" + ToUtf8(other->text) + "\"");
    }
  }
  return faults;
}

}  // namespace foyer::sim
