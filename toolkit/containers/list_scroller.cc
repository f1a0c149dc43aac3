#include "toolkit/containers/list_scroller.h"

#include "toolkit/graphics/canvas.h"
#include "toolkit/runtime/application.h"

namespace foyer {
namespace {

constexpr int kThumbInset = 10;  // From the right edge to the thumb's left.
constexpr int kThumbWidth = 3;

}  // namespace

CListScroller::CListScroller(CView& parent, Axes axes) : CElement(parent), axes_(axes), fling_(view(), axes) {
  view().SetClipsChildren(true);
  view().SetAcceptsPointer(true);
  view().SetContentChanged(true);
  parent.NotifyEventSink(view());
  // A view hears of its children's moves as a change of y.
  view().AddListener(view(), kYChanged, [this] { view().SetNeedsRepaint(); });
}

void CListScroller::Attach(CView& content) {
  content_ = &content;
  fling_.SetTarget(&content);
  UpdateRange();
  content.AddListener(view(), kWidthChanged | kHeightChanged, [this] { OnContentResized(); });
}

void CListScroller::UpdateRange() {
  if (!content_) return;
  fling_.SetXLimits({.lower = view().GetWidth() - content_->GetWidth(), .upper = 0});
  fling_.SetYLimits({.lower = view().GetHeight() - content_->GetHeight(), .upper = 0});
}

// Content that shrinks while it is scrolled far must not be left out of sight.
void CListScroller::OnContentResized() {
  if (!content_) return;
  UpdateRange();
  const Size size = content_->GetSize();
  const Size before = std::exchange(content_size_, size);
  const Point least{std::min(view().GetWidth() - size.width, 0),
                    std::min(view().GetHeight() - size.height, 0)};
  if (size.width < before.width && content_->GetX() < least.x) content_->SetX(least.x);
  if (size.height < before.height && content_->GetY() < least.y) content_->SetY(least.y);
}

Rect CListScroller::Thumb() const {
  const int64_t shown = view().GetHeight();
  if (axes_ != Axes::kY || !content_ || shown <= 0 || shown >= content_->GetHeight()) return {};
  const int64_t whole = content_->GetHeight();
  const int length = shown - (whole - shown) * shown / whole;
  const int top = std::min(-(shown * content_->GetY() / whole), shown - length);
  return Rect::At({view().GetWidth() - kThumbInset, top}, {kThumbWidth, length});
}

void CListScroller::OnDraw(Canvas& canvas) {
  if (const Rect thumb = Thumb(); !thumb.empty()) canvas.DrawRect(thumb, {.colour = kWhite});
}

void CListScroller::OnPointerDown(const PointerEvent&) {
  // The event's position is that within the row it climbed from.
  const Point press = GetApplication().pointer - view().GetBounds().origin();
  fling_.SetThumbDrag(Thumb().Moved({1, 1}).Contains(press));
  fling_.Press();
}

void CListScroller::OnPointerUp(const PointerEvent& event) {
  fling_.Release();
  CElement::OnPointerUp(event);
}

void CListScroller::OnEvent(ViewEventCode code) {
  using enum ViewEventCode;
  if (NavigationKeyOf(code) || code == kArrangementChanged || code == kRevealFocus || code == kFocusGained ||
      code == kFocusLost)
    view().PostEventUp(code);
}

}  // namespace foyer
