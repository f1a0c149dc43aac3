#include "toolkit/views/element.h"

namespace foyer {

void CElement::PassUp(void (CView::*handler)(const PointerEvent&), const PointerEvent& event) {
  if (CView* parent = view_.GetParent()) (parent->*handler)(event);
}

void CElement::OnPointerDown(const PointerEvent& event) { PassUp(&CView::OnPointerDown, event); }
void CElement::OnPointerUp(const PointerEvent& event) { PassUp(&CView::OnPointerUp, event); }
void CElement::OnPointerUpElsewhere(const PointerEvent& event) {
  PassUp(&CView::OnPointerUpElsewhere, event);
}
void CElement::OnClick(const PointerEvent& event) { PassUp(&CView::OnClick, event); }
void CElement::OnPointerButton3(const PointerEvent& event) { PassUp(&CView::OnPointerButton3, event); }
void CElement::OnHoverEnter(const PointerEvent& event) { PassHoverEnterUp(event); }
void CElement::OnHoverLeave(const PointerEvent& event) { PassHoverLeaveUp(event); }
void CElement::PassHoverEnterUp(const PointerEvent& event) { PassUp(&CView::OnHover, event); }
void CElement::PassHoverLeaveUp(const PointerEvent& event) { PassUp(&CView::OnHoverLeave, event); }

}  // namespace foyer
