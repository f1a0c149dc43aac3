#include "toolkit/containers/list_scroller.h"

#include <algorithm>

#include "toolkit/runtime/application.h"

namespace foyer {
namespace {

constexpr int kThumbInset = 10;  // From the right edge to the thumb's left.
constexpr int kThumbWidth = 3;
// In a long list the thumb would shrink to a dot: it stays long enough to be seen and held.
constexpr int kShortestThumb = 20;

}  // namespace

CListScroller::CListScroller(CView& parent, Axes axes) : CElement(parent), axes_(axes), fling_(view(), axes) {
  view().SetClipsChildren(true);
  view().SetAcceptsPointer(true);
  view().SetContentChanged(true);
  parent.NotifyEventSink(view());
  // A view hears of its children's moves as a change of y.
  view().AddListener(view(), kYChanged, [this] { PlaceThumb(); });
}

void CListScroller::Attach(CView& content) {
  content_ = &content;
  fling_.SetTarget(&content);
  if (axes_ == Axes::kY) {
    if (!thumb_) thumb_ = &CView::Create(view());
    thumb_->SetExcludedFromLayout(true);
    thumb_->SetBackgroundColour(kWhite);
    thumb_->BringToFront();
  }
  UpdateRange();
  content.AddListener(view(), kWidthChanged | kHeightChanged, [this] { OnContentResized(); });
}

void CListScroller::UpdateRange() {
  if (!content_) return;
  fling_.SetXLimits({.lower = view().GetWidth() - content_->GetWidth(), .upper = 0});
  fling_.SetYLimits({.lower = view().GetHeight() - content_->GetHeight(), .upper = 0});
  PlaceThumb();
}

// A change tells this view's listeners, so only a change is made.
void CListScroller::PlaceThumb() {
  if (!thumb_) return;
  const Rect thumb = Thumb();
  if (thumb_->GetVisible() != !thumb.empty()) thumb_->SetVisible(!thumb.empty());
  if (thumb.empty()) return;
  if (Point{thumb_->GetX(), thumb_->GetY()} != thumb.origin()) thumb_->SetPosition(thumb.origin());
  if (thumb_->GetSize() != thumb.size()) thumb_->SetSize(thumb.size());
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
  const int64_t scrolled = std::clamp<int64_t>(-content_->GetY(), 0, whole - shown);
  const int64_t share = shown - (whole - shown) * shown / whole;
  const int64_t length = std::min<int64_t>(std::max<int64_t>(share, kShortestThumb), shown);
  // The thumb's travel stands for all of the content's, also when it is longer than its share.
  const int64_t top = scrolled * (shown - length) / (whole - shown);
  return Rect::At({view().GetWidth() - kThumbInset, int(top)}, {kThumbWidth, int(length)});
}

void CListScroller::OnPointerDown(const PointerEvent&) {
  // The event's position is that within the row it climbed from.
  const Point press = GetApplication().pointer - view().GetBounds().origin();
  const Rect thumb = Thumb();
  fling_.SetThumbDrag(thumb.Moved({1, 1}).Contains(press), view().GetHeight() - thumb.height());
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
