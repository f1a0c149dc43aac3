/*
 * Moves the focus within a page along two paths. OnKey searches through the focus manager and
 * offers the owner what it can't use, while OnEvent treats events climbing from the children by
 * the navigation mode. The page also runs a single animation, and fade_out_ decides at its steps
 * and its end whether it fades or slides. TimedRefreshAllowed is shared with code outside the
 * page: it goes off when a transition starts, and comes back on when it ends or the page is
 * destroyed.
 */
#include "toolkit/containers/page_container.h"

#include "toolkit/containers/axis.h"
#include "toolkit/runtime/desktop.h"
#include "toolkit/runtime/front_end_calls.h"

namespace foyer {
namespace {

constexpr uint32_t kTransitionTag = 1;
constexpr AnimationTiming kTransition{.duration = 400, .easing = EaseInCubic};

// What becomes of Up and Down. Left and Right chain in every mode that gets as far as OnArrow.
enum class Arrow : uint8_t { kIgnore, kPassOn, kChain };
// What becomes of an arrow that chains but finds no further child.
enum class AtEnd : uint8_t { kWrap, kPassOn, kStop };

struct Navigation {
  Arrow up;
  Arrow down;
  AtEnd at_end;
};

constexpr Navigation NavigationOf(PageNavigationMode mode) {
  using enum PageNavigationMode;
  switch (mode) {
    case kWrap:
      return {.up = Arrow::kChain, .down = Arrow::kChain, .at_end = AtEnd::kWrap};
    case kRow:
      return {.up = Arrow::kIgnore, .down = Arrow::kIgnore, .at_end = AtEnd::kPassOn};
    case kRowLeftByDown:
      return {.up = Arrow::kIgnore, .down = Arrow::kPassOn, .at_end = AtEnd::kWrap};
    case kRowLeftByUp:
      return {.up = Arrow::kPassOn, .down = Arrow::kIgnore, .at_end = AtEnd::kWrap};
    case kRowLeftByBoth:
      return {.up = Arrow::kPassOn, .down = Arrow::kPassOn, .at_end = AtEnd::kWrap};
    case kClosedRow:
      return {.up = Arrow::kIgnore, .down = Arrow::kIgnore, .at_end = AtEnd::kStop};
    // Serves kChain. kPassEverything does not get here, as OnEvent passes its events on first.
    default:
      return {.up = Arrow::kChain, .down = Arrow::kChain, .at_end = AtEnd::kPassOn};
  }
}

}  // namespace

CPageContainer::CPageContainer(CView& parent)
    : CWidget(parent), transition_(view(), *this, kTransition, kTransitionTag) {
  // Lets FocusLast tell pages from other widgets while it climbs.
  SetClassId(&kClassId);
}

CPageContainer::~CPageContainer() {
  // OnAnimationEnd may not come for a page destroyed midway, and the shared flag would stay off.
  if (transition_.running()) TimedRefreshAllowed = true;
}

void CPageContainer::SetProperties(const PropertyList& properties) {
  CWidget::SetProperties(properties);
  properties.Read(Property::kNavigationMode, mode_);
  if (const auto ticks = properties.Get<uint8_t>(Property::kRefreshTicks))
    refresh_timer_.Start(view(), *ticks, [this] { RefreshNotify(); });
  // Clipping is only turned on here: a list without the property leaves it as it was.
  if (properties.Has(Property::kClipChildren)) view().SetClipsChildren(true);
}

bool CPageContainer::OnKey(KeyKind key) {
  if (MoveFocus(key)) return true;
  bool handled = false;
  // The owner can answer through the pointer. If it does not, false stands and the key counts as
  // unused.
  NotifyOwner(OwnerEventOf(key), &handled);
  return handled;
}

bool CPageContainer::MoveFocus(KeyKind key) {
  // Home counts as used whatever FocusFirst finds, End only if a view took the focus.
  if (key == KeyKind::kHome) {
    FocusFirst();
    return true;
  }
  if (key == KeyKind::kEnd) return FocusLast();

  const auto direction = key == KeyKind::kTab ? Direction::kForward : DirectionOf(key);
  if (!direction) return false;
  const bool forward = direction == Direction::kForward;
  CView* next = GetFocusManager().Find(forward ? FocusKind::kNext : FocusKind::kPrevious);
  // Past the last view the search starts over at the first, and backwards the other way round. If
  // that finds nothing either, OnKey turns to the owner.
  return FocusIfFound(next ? next : GetFocusManager().Find(forward ? FocusKind::kFirst : FocusKind::kLast));
}

bool CPageContainer::FocusLast() {
  // Held weakly, because handlers that run on the focus change may destroy the view before the
  // climb starts.
  WeakRef<CView> last = GetFocusManager().Find(FocusKind::kLastEnabled);
  if (!FocusIfFound(last.get())) return false;
  // A list around it brings its end into sight. A page would only start all this again.
  while (last && (last = last->GetDelegateAncestor())) {
    // The innermost ancestor that takes the key ends the climb, so lists further out do not scroll
    // as well.
    if (!last->GetDelegate()->IsClass(&kClassId) && last->OnKey(KeyKind::kEnd)) break;
  }
  return true;
}

void CPageContainer::OnEvent(ViewEventCode code) {
  if (mode_ == PageNavigationMode::kPassEverything) return view().PostEventUp(code);
  if (const auto direction = DirectionOf(code)) return OnArrow(code, *direction);

  const bool row = mode_ == PageNavigationMode::kRow;
  switch (code) {
    case ViewEventCode::kTab:
      if (mode_ == PageNavigationMode::kWrap) return TabThroughItems();
      if (!row) return view().PostEventUp(code);
      FocusAndReveal(FindBesideFocus(view(), Direction::kForward, /*wrap=*/true));
      return;
    case ViewEventCode::kFocusGained:
      AdoptFocus(view());
      if (!row) view().UpdateFocusedChild();
      return;
    case ViewEventCode::kRepaintRequest:
      view().SetNeedsRepaint();
      return view().PostEventUp(code);
    // Codes without a case, such as kFocusLost, stop at the page.
    default:
      return;
  }
}

bool CPageContainer::IsTopLevel() const {
  const CDesktop* desktop = GetDesktopObject();
  return desktop && view().GetDelegateAncestor() == &desktop->view();
}

void CPageContainer::OnArrow(ViewEventCode code, Direction direction) {
  const Navigation navigation = NavigationOf(mode_);
  const Arrow arrow = code == ViewEventCode::kUp     ? navigation.up
                      : code == ViewEventCode::kDown ? navigation.down
                                                     : Arrow::kChain;
  if (arrow == Arrow::kIgnore) return;
  if (arrow == Arrow::kPassOn) return view().PostEventUp(code);

  // At its last child, a kChain page inside another widget passes Right up, but directly on the
  // desktop it goes round to the first.
  const bool wrap = navigation.at_end == AtEnd::kWrap || (mode_ != PageNavigationMode::kRow && IsTopLevel());
  // If even a wrapping search finds nothing, the arrow ends here and is not posted up.
  if (FocusAndReveal(FindBesideFocus(view(), direction, wrap)) || wrap) return;
  if (navigation.at_end == AtEnd::kPassOn) view().PostEventUp(code);
}

// Goes on to the next item inside, however deep. After the last one the page moves on, and the next Tab that
// comes in starts again at the first.
void CPageContainer::TabThroughItems() {
  CView* focus = GetFocusManager().Find(FocusKind::kCurrent);
  // The climb below stops at the page, which a focus outside it would not meet on its way up.
  if (focus && focus->IsInside(view())) {
    for (CView* from = focus; from != &view(); from = from->GetParent()) {
      // Each level looks only at the siblings that follow, so items before the focus are not
      // visited twice.
      if (FocusAndReveal(CView::FindNextFocusable(from->GetNextSibling()))) return;
    }
  }
  for (CView* target = &view(); target;) {
    // Read before it is cleared, as it leads to the next view in the chain. A target left set
    // further down could draw the next Tab back to the old item.
    CView* deeper = target->GetFocusTarget();
    target->SetFocusTarget(nullptr);
    target = deeper;
  }
  view().PostEventUp(ViewEventCode::kTab);
}

// The focus may land on a row that a list has scrolled away, which must come into sight to be seen.
bool CPageContainer::FocusAndReveal(CView* target) {
  // Taking the focus may run code that destroys the target. The focus has moved all the same, so
  // the result is still true.
  const WeakRef<CView> focused = target;
  if (!FocusIfFound(target)) return false;
  if (focused) {
    CurrentFocusedView = focused;
    focused->PostEventUp(ViewEventCode::kRevealFocus);
  }
  return true;
}

void CPageContainer::StartTransition() {
  // Kept from the first transition, because a later one may start while the page is still away
  // from its resting place.
  if (!target_) target_ = PositionOf(view());
  // A page that is hidden would fade unseen.
  if (fade_out_) view().SetVisible(true);
  transition_.Start();
  TimedRefreshAllowed = false;
}

void CPageContainer::FinishTransition() {
  // With nothing running, OnAnimationEnd could dereference an empty target_, or use up a fade-out
  // meant for the next transition.
  if (!transition_.running()) return;
  transition_.Stop();
  OnAnimationEnd(kTransitionTag);
}

void CPageContainer::OnAnimationStep(uint32_t tag, double progress) {
  if (tag != kTransitionTag) return CWidget::OnAnimationStep(tag, progress);
  if (fade_out_) return view().SetAlpha((1 - progress) * kOpaqueAlpha);
  // With a width of 800 and a target x of 100, the page stands at 700 when progress is 0.25, and
  // at 100 when it is 1.
  view().SetPosition({int(target_->x + view().GetWidth() * (1 - progress)), target_->y});
}

void CPageContainer::OnAnimationEnd(uint32_t tag) {
  if (tag != kTransitionTag) return;
  // The wish to fade holds for one transition. The next one slides unless SetFadeOut is called
  // again.
  if (std::exchange(fade_out_, false)) {
    // The alpha is restored so that the page is not transparent when it is next shown.
    view().SetAlpha(kOpaqueAlpha);
    view().SetVisible(false);
  } else {
    view().SetPosition(*target_);
  }
  TimedRefreshAllowed = true;
}

}  // namespace foyer
