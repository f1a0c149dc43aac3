#include "frontend/bridge/hints.h"

#include <algorithm>

#include "toolkit/graphics/screen_scale.h"
#include "toolkit/runtime/application.h"
#include "toolkit/runtime/desktop.h"
#include "toolkit/text/text_box.h"
#include "toolkit/widgets/theme.h"

namespace foyer {
namespace {

constexpr int kHintWidth = 200;
constexpr int kCursorHeight = 32;
constexpr int kEdgeDistance = 10;

}  // namespace

void ShowHint(std::u16string_view text) {
  CTextBox& box = GetDesktopObject()->help_box();
  CView& view = box.view();
  view.SetBackgroundColour(theme::kOutline);
  box.label().view().SetForegroundColour(theme::kText);
  view.SetWidth(ScaleX(kHintWidth));
  box.SetText(text);

  const Size screen = GetDesktopObject()->screen_size();
  const Point pointer = GetApplication().pointer;
  view.SetPosition({std::min(pointer.x, screen.width - view.GetWidth() - kEdgeDistance),
                    std::min(pointer.y + kCursorHeight, screen.height - view.GetHeight() - kEdgeDistance)});
  view.SetVisible(true);
}

void HideHint() {
  CView& view = GetDesktopObject()->help_box().view();
  if (view.GetVisible()) view.SetVisible(false);
}

}  // namespace foyer
