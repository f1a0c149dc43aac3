/*
 * Scrolls a column of rows inside a viewport and moves the focus along with it. The scroller holds
 * rows_, whose Y is the scroll position: 0 at the top and negative further down. Up, Down, Home
 * and End find a focusable view and glide to it, while the page keys jump through TurnPage and
 * then pick a focus among the rows on show. Events that map to keys go through OnKey, and those it
 * declines are posted up.
 */
#include "toolkit/containers/vertical_list_container.h"

#include "toolkit/containers/axis.h"

namespace foyer {

CVerticalListContainer::CVerticalListContainer(CView& parent)
    : CWidget(parent),
      scroller_(Create<CListScroller>(content_view(), Axes::kY)),
      rows_(CView::Create(scroller_.view())),
      layout_(rows_.SetEventSink<CLinearLayout>()) {
  SetClassId(&kClassId);
  scroller_.Attach(rows_);
  // The rows grow with their content; the paging code compares this height with the frame to see
  // whether there is anything to scroll.
  rows_.SetAutoHeight(true);
}

void CVerticalListContainer::SetProperties(const PropertyList& properties) {
  CWidget::SetProperties(properties);
  layout_.start = ScaleX(properties.Get(Property::kListStart).value_or(0));
  layout_.spacing = ScaleX(spacing());
  rows_.Arrange();
}

void CVerticalListContainer::OnWidthChanged() {
  CWidget::OnWidthChanged();
  if (!rows_.GetAutoWidth()) rows_.SetWidth(viewport().GetWidth());
  scroller_.view().SetWidth(viewport().GetWidth());
}

void CVerticalListContainer::OnHeightChanged() {
  CWidget::OnHeightChanged();
  if (!rows_.GetAutoHeight()) rows_.SetHeight(viewport().GetHeight());
  scroller_.view().SetHeight(viewport().GetHeight());
}

void CVerticalListContainer::ScrollTo(int y) {
  // Both are stopped before the position is set, or a scroll still running could move the rows
  // away again.
  StopScrolling();
  scroller_.StopGlide();
  rows_.SetY(y);
}

void CVerticalListContainer::Glide(const CView& target, int margin, ScrollEdge edge) {
  scroller_.StopGlide();
  ScrollIntoView(rows_, target, viewport(), margin, ScrollAxis::kVertical, edge);
}

bool CVerticalListContainer::OnKey(KeyKind key) {
  switch (key) {
    case KeyKind::kUp:
    case KeyKind::kDown:
      Step(*DirectionOf(key));
      return true;
    case KeyKind::kPageUp:
      PageUp();
      return true;
    case KeyKind::kPageDown:
      PageDown();
      return true;
    case KeyKind::kHome:
      FocusIfFound(ScrollToEnd(Direction::kBackward));
      return true;
    case KeyKind::kEnd:
      FocusIfFound(ScrollToEnd(Direction::kForward));
      return true;
    case KeyKind::kScrollToEnd:
      // The last widget is touched, so that the list remembers it, without taking the focus.
      if (const WeakRef<CView> last = ScrollToEnd(Direction::kForward)) {
        // The reference is weak and tested again below, because OnFocusIn may destroy the view.
        last->OnFocusIn();
        if (last) last->OnFocusOut();
      }
      return true;
    default:
      return false;
  }
}

void CVerticalListContainer::Step(Direction direction) {
  // Without a focus there is nothing to step from, yet OnKey still reports the key as handled.
  if (!view().GetFocusTarget()) return;
  CView* next = FindBesideFocus(view(), direction);
  const ScrollEdge edge = direction == Direction::kForward ? ScrollEdge::kEnd : ScrollEdge::kStart;
  if (!next) {
    next = ScrollToEnd(direction);  // Shows the rows beyond the last one that takes the focus.
  } else if (next->IsInside(rows_) && SticksOut(*next, viewport(), ScrollAxis::kVertical, edge)) {
    Glide(*next, ScaleY(spacing()), edge);
  }
  FocusIfFound(next);
}

// Gives the focusable view that is nearest to that end.
CView* CVerticalListContainer::ScrollToEnd(Direction direction) {
  const bool bottom = direction == Direction::kForward;
  CView* row = bottom ? rows_.GetLastChild() : rows_.GetFirstChild();
  while (row && !row->GetVisible()) row = bottom ? row->GetPrevSibling() : row->GetNextSibling();
  if (!row) return nullptr;
  // Rows that fit in the viewport stay where they are; only the focusable view is looked up.
  if (rows_.GetHeight() > viewport().GetHeight())
    Glide(*row, ScaleX(spacing()), bottom ? ScrollEdge::kEnd : ScrollEdge::kStart);
  return bottom ? CView::FindPrevFocusable(row) : CView::FindNextFocusable(row);
}

// The row that the bottom edge cuts becomes the first of the next page.
void CVerticalListContainer::PageDown() {
  const Rect frame = view().GetBounds();
  if (rows_.GetHeight() < frame.height()) return;
  int page = frame.height();
  for (const CView& row : rows_.children()) {
    const Rect bounds = row.GetBounds();
    if (!row.GetVisible() || bounds.bottom <= frame.bottom) continue;
    // In a frame from 100 to 300, a row from 290 to 320 makes the page 190, which brings its top
    // to 100. A row that starts at or above the frame's top cannot shorten the page, so a very
    // tall row is passed by whole frames.
    if (bounds.top <= frame.bottom && bounds.top > frame.top) page = bounds.top - frame.top;
    break;
  }
  const int rest = rows_.GetHeight() + rows_.GetY() - page;
  // If less than a page is left, the rows stop with their end at the frame's bottom. With 600 of
  // rows at y -300, a frame of 200 and a page of 190, rest is 110 and the distance -100, giving y
  // -400.
  if (rest > 0) TurnPage(rest > page ? -page : frame.height() - page - rest);
}

// The row that the top edge cuts becomes the last of the previous page.
void CVerticalListContainer::PageUp() {
  const Rect frame = view().GetBounds();
  if (rows_.GetHeight() < frame.height()) return;
  int page = frame.height();
  for (const CView& row : rows_.children()) {
    const Rect bounds = row.GetBounds();
    if (!row.GetVisible() || bounds.bottom <= frame.top) continue;
    // In a frame from 100 to 300, a row from 90 to 120 makes the page 180, which brings its bottom
    // to 300.
    if (bounds.top < frame.top && bounds.bottom < frame.bottom) page = frame.bottom - bounds.bottom;
    break;
  }
  // Never goes past the top: rows at y -50 move by 50 at most.
  TurnPage(std::min(-rows_.GetY(), page));
}

void CVerticalListContainer::TurnPage(int distance) {
  if (distance == 0) return;
  ScrollTo(rows_.GetY() + distance);
  const Rect frame = view().GetBounds();
  // Read after the scroll, so the bounds are the new ones. The focus goes to the first candidate
  // that starts below the frame's top, and stays where it was if the search first meets none or
  // one beyond the bottom.
  for (CView& row : rows_.children()) {
    if (!row.GetVisible() || row.GetBounds().bottom <= frame.top) continue;
    CView* candidate = CView::FindNextFocusable(&row);
    if (!candidate || candidate->GetAbsoluteY() >= frame.bottom) return;
    if (candidate->GetAbsoluteY() > frame.top) return SetKeyFocus(*candidate);
  }
}

void CVerticalListContainer::RevealFocus() {
  const CView* focus = CurrentFocusedView.get();
  if (!focus || !focus->IsInside(rows_)) return;
  // One edge is corrected at most, and the end comes first, so a view taller than the viewport is
  // handled by its end.
  for (ScrollEdge edge : {ScrollEdge::kEnd, ScrollEdge::kStart}) {
    if (!SticksOut(*focus, viewport(), ScrollAxis::kVertical, edge)) continue;
    // Leaves the position as it is but stops any running scroll before the jump.
    ScrollTo(rows_.GetY());
    return ScrollIntoViewNow(rows_, *focus, viewport(), ScaleY(spacing()), edge);
  }
}

void CVerticalListContainer::OnEvent(ViewEventCode code) {
  switch (code) {
    case ViewEventCode::kArrangementChanged:
      RelinkParent(view());
      return view().SetNeedsRepaint();
    case ViewEventCode::kRevealFocus:
      return RevealFocus();
    case ViewEventCode::kFocusGained:
      AdoptFocus(view());
      return view().UpdateFocusedChild();
    case ViewEventCode::kFocusLost:
      return;
    default:
      // A code that is no navigation key becomes kNone, which OnKey declines, so it is posted up
      // like the keys the list does not use.
      if (!OnKey(NavigationKeyOf(code).value_or(KeyKind::kNone))) view().PostEventUp(code);
  }
}

}  // namespace foyer
