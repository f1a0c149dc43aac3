/*
 * Holds its children in a pack view, beside a highlight view that shows the focus or the pointer.
 * Each arranging of the pack ends in FitToChildren, which under auto height passes the needed
 * height on to the content view and the pack. Events from the children arrive in OnEvent, which
 * changes the look, tells the owner about the focus, or moves the focus if the mode allows it.
 * Keys that the mode does not use are posted up.
 */
#include "toolkit/containers/pack_container.h"

#include "toolkit/containers/focus_routing.h"
#include "toolkit/widgets/control.h"

namespace foyer {
namespace {

constexpr int kHighlightInset = 3;  // Above and below.
// Sets the notice of the focus leaving apart from that of its entering, which carries no value.
constexpr uint32_t kFocusLeft = 3;

}  // namespace

// Members are initialised in the order of their declaration, so pack_ must stay declared before
// layout_, which is made from it.
CPackContainer::CPackContainer(CView& parent)
    : CWidget(parent),
      highlight_(CView::Create(content_view())),
      pack_(CView::Create(content_view())),
      layout_(pack_.SetEventSink<CPackLayout>()) {
  content_view().SetClipsChildren(false);
  highlight_.SetY(kHighlightInset);
  layout_.on_arranged = [this] { FitToChildren(); };
}

void CPackContainer::SetProperties(const PropertyList& properties) {
  // Lives until the method returns, and so spans the base's changes as well as the arranging at
  // the end.
  const LayoutHold hold(&pack_);
  CWidget::SetProperties(properties);
  if (!ShowImage(view(), style().image[Look::kNormal])) HideImage(view());
  properties.Read(Property::kPackMode, mode_);
  layout_.spacing = GridSpacing::From(properties);
  layout_.from_bottom_right = mode_ == PackMode::kFromBottomRight;
  pack_.Arrange();
}

// With auto height the widget's view follows its content view.
void CPackContainer::FitToChildren() {
  const int height = layout_.arranged_height();
  // A new height may bring about another arranging. The comparison ends that circle once the
  // height fits.
  if (!view().GetAutoHeight() || height == content_view().GetHeight()) return;
  content_view().SetHeight(height);
  pack_.SetHeight(height);
}

void CPackContainer::OnWidthChanged() {
  CWidget::OnWidthChanged();
  pack_.SetWidth(content_view().GetWidth());
  highlight_.SetWidth(content_view().GetWidth());
}

void CPackContainer::OnHeightChanged() {
  // Under auto height the pack sets the content's height, so taking it from there would turn the
  // flow round. The highlight follows in both cases.
  if (!view().GetAutoHeight()) {
    CWidget::OnHeightChanged();
    pack_.SetHeight(content_view().GetHeight());
  }
  // A content height of 40 gives a highlight of 34, from 3 to 37. Below 6 it is held at 0.
  highlight_.SetHeight(std::max(content_view().GetHeight() - 2 * kHighlightInset, 0));
}

bool CPackContainer::MovesFocus(ViewEventCode code) const {
  if (code == ViewEventCode::kTab) return mode_ == PackMode::kArrowsAndTab;
  // kFromBottomRight moves by Left and Right too, as does every mode but kPassKeys.
  return (code == ViewEventCode::kLeft || code == ViewEventCode::kRight) && mode_ != PackMode::kPassKeys;
}

void CPackContainer::OnEvent(ViewEventCode code) {
  const Colour focused = style().background[Look::kFocused];
  const Colour hovered = style().background[Look::kHovered];
  switch (code) {
    case ViewEventCode::kArrangementChanged:
      return RelinkParent(view());
    case ViewEventCode::kFocusGained:
      AdoptFocus(view());
      // While this is set, the pointer's coming and going leaves the focused look in place.
      focused_within_ = true;
      LightUp(focused);
      NotifyOwner(OwnerEventCode::kNavigation);
      return;
    case ViewEventCode::kFocusLost:
      view().PostEventUp(code);
      focused_within_ = false;
      Darken();
      NotifyOwner(OwnerEventCode::kNavigation, Value(kFocusLeft));
      return;
    case ViewEventCode::kHoverEntered:
      return LightUp(hovered != kTransparent && !focused_within_ ? hovered : focused);
    case ViewEventCode::kHoverLeft:
      if (!focused_within_) Darken();
      return;
    default:
      if (!MovesFocus(code)) return view().PostEventUp(code);
      // Tab has no direction and falls back to forward. The key ends here even when no child can
      // take the focus.
      FocusIfFound(FindBesideFocus(view(), DirectionOf(code).value_or(Direction::kForward), /*wrap=*/true));
  }
}

void CPackContainer::LightUp(Colour colour) {
  // The colour is the fallback for a style without a focused image.
  if (!ShowImage(view(), style().image[Look::kFocused])) TakeBackground(highlight_, colour);
}

void CPackContainer::Darken() {
  if (style().image[Look::kFocused]) HideImage(view());
  if (highlight_.GetBackgroundColour() != kTransparent) highlight_.SetBackgroundColour(kTransparent);
}

}  // namespace foyer
