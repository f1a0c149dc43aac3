/*
 * Hosts a flow layout in an inner view and keeps the focus chain in step with it. A drop that the
 * layout accepts changes the order of the children, and the chain is then rebuilt from their
 * positions. The arrow keys, Home and End move along that chain.
 */
#include "toolkit/containers/flow_container.h"

#include <algorithm>

#include "toolkit/containers/focus_routing.h"

namespace foyer {

CFlowContainer::CFlowContainer(CView& parent)
    : CWidget(parent),
      flow_view_(CView::Create(content_view())),
      layout_(flow_view_.SetEventSink<CFlowLayout>()) {}

void CFlowContainer::SetProperties(const PropertyList& properties) {
  CWidget::SetProperties(properties);
  layout_.spacing = GridSpacing::From(properties);
  flow_view_.Arrange();
}

void CFlowContainer::OnPointerUp(const PointerEvent&) {
  if (!layout_.Drop()) return;
  // Works on a copy, so that filtering and sorting leave the layout's own order alone.
  std::vector<CView*> order(std::from_range, layout_.items());
  std::erase_if(order, [](const CView* child) { return !child->GetVisible(); });
  // Children with the same x, as at the start of two rows, keep their layout order.
  std::ranges::stable_sort(order, {}, &CView::GetX);
  GetFocusManager().Reorder(order);
}

bool CFlowContainer::OnKey(KeyKind key) {
  CFocusManager& chain = GetFocusManager();
  if (const auto direction = DirectionOf(key))
    return FocusIfFound(
        chain.Find(direction == Direction::kForward ? FocusKind::kNext : FocusKind::kPrevious));
  if (key == KeyKind::kEnd) return FocusIfFound(chain.Find(FocusKind::kLastEnabled));
  if (key == KeyKind::kHome) chain.FocusFirst();
  // Home counts as handled whatever FocusFirst finds, while End and the arrows report whether
  // there was a view to focus.
  return key == KeyKind::kHome;
}

void CFlowContainer::OnWidthChanged() {
  CWidget::OnWidthChanged();
  flow_view_.SetWidth(content_view().GetWidth());
}

void CFlowContainer::OnHeightChanged() {
  CWidget::OnHeightChanged();
  flow_view_.SetHeight(content_view().GetHeight());
}

}  // namespace foyer
