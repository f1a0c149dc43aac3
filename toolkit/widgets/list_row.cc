/*
 * Colours a row from two flags that the list sets, focused_ and chosen_, each setter redrawing
 * through UpdateStateColours. A click on an enabled row runs the stored target.
 */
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

void CListRow::SetChosen(bool on) {
  chosen_ = on;
  UpdateStateColours();
}

void CListRow::UpdateStateColours() {
  // The focused and disabled looks win over the chosen one, but hovering does not: a chosen row
  // keeps its colours under the pointer.
  const bool shows_chosen = chosen_ && chosen_colours_.ground != kTransparent && !focused() && enabled();
  if (!shows_chosen) return CLabel::UpdateStateColours();
  TakeForeground(text_label().view(), chosen_colours_.text);
  TakeBackground(view(), chosen_colours_.ground);
}

void CListRow::SetProperties(const PropertyList& properties) {
  CLabel::SetProperties(properties);
  // These come after the base class, which has just set the automatic height from the row's own
  // view.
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
