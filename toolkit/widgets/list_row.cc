#include "toolkit/widgets/list_row.h"

namespace foyer {

CListRow::CListRow(CView& parent, int width) : CLabel(parent) {
  view().SetWidth(width);
  view().SetFocusable(true);
  text_label().format.word_wrap = false;
  text_label().right_inset = kTextInset;
  text_label().view().SetForegroundColour(kWhite);
}

void CListRow::SetHighlighted(bool on) {
  focused_ = on;
  UpdateStateColours();
}

void CListRow::SetProperties(const PropertyList& properties) {
  CLabel::SetProperties(properties);
  text_label().view().SetAutoHeight(true);
  text_label().view().SetWidth(view().GetParent()->GetWidth());
}

void CListRow::Activate() {
  if (click_target_) click_target_();
}

void CListRow::OnClick(const PointerEvent&) {
  if (enabled()) Activate();
}

}  // namespace foyer
