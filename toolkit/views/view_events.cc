// Events, listeners, hit testing and a view's part in the focus.
#include "toolkit/views/view_events.h"

#include "toolkit/runtime/listener_node.h"
#include "toolkit/views/element.h"
#include "toolkit/views/view.h"

namespace foyer {
namespace {

constexpr struct {
  KeyKind key;
  ViewEventCode code;
} kNavigation[] = {
    {KeyKind::kLeft, ViewEventCode::kLeft},     {KeyKind::kRight, ViewEventCode::kRight},
    {KeyKind::kUp, ViewEventCode::kUp},         {KeyKind::kDown, ViewEventCode::kDown},
    {KeyKind::kPageUp, ViewEventCode::kPageUp}, {KeyKind::kPageDown, ViewEventCode::kPageDown},
    {KeyKind::kTab, ViewEventCode::kTab},       {KeyKind::kHome, ViewEventCode::kHome},
    {KeyKind::kEnd, ViewEventCode::kEnd},
};

// Gives the handler's result, or zero without an element.
template <class Return, class... Parameters>
Return Tell(CView& view, Return (CElement::*handler)(Parameters...),
            std::type_identity_t<Parameters>... arguments) {
  if (!view.GetDelegate()) return Return();
  const KeepAlive keep(view);
  return (view.GetDelegate()->*handler)(arguments...);
}

void TellNearest(CView& view, void (CElement::*handler)(const PointerEvent&), const PointerEvent& event) {
  if (CView* nearest = view.GetDelegate() ? &view : view.GetDelegateAncestor())
    Tell(*nearest, handler, event);
}

using Step = CView* (CView::*)() const;

CView* FindFocusable(CView* start, Step to_child, Step to_sibling) {
  for (CView* view = start; view; view = (view->*to_sibling)()) {
    if (!view->GetVisible()) continue;
    if (view->GetDelegate() && view->GetFocusable() && view->GetEnabled()) return view;
    for (CView* inner : {view->GetFocusTarget(), (view->*to_child)()}) {
      if (CView* found = FindFocusable(inner, to_child, to_sibling)) return found;
    }
  }
  return nullptr;
}

void SetHighlight(CView& view, bool on) {
  view.SetFocusHighlight(on);
  Tell(view, &CElement::OnFocusHighlightChanged);
}

}  // namespace

std::optional<ViewEventCode> NavigationEventOf(KeyKind key) {
  for (const auto& entry : kNavigation) {
    if (entry.key == key) return entry.code;
  }
  return std::nullopt;
}

std::optional<KeyKind> NavigationKeyOf(ViewEventCode code) {
  for (const auto& entry : kNavigation) {
    if (entry.code == code) return entry.key;
  }
  return std::nullopt;
}

void CView::DispatchEvent(ViewEventCode code) { Tell(*this, &CElement::OnEvent, code); }

void CView::BroadcastEvent(ViewEventCode code) {
  const Ref<CView> keep(this);
  DispatchEvent(code);
  // Handlers reorder and remove their siblings.
  std::vector<WeakRef<CView>> receivers;
  for (CView& child : children()) receivers.emplace_back(&child);
  for (const auto& receiver : receivers) {
    if (receiver && receiver->parent_ == this) receiver->BroadcastEvent(code);
  }
}

void CView::PostEventUp(ViewEventCode code) {
  if (CView* ancestor = GetDelegateAncestor()) ancestor->DispatchEvent(code);
}

bool CView::OnKey(KeyKind key) { return Tell(*this, &CElement::OnKey, key); }
void CView::OnFocusIn() { Tell(*this, &CElement::OnFocusIn); }
void CView::OnFocusOut() { Tell(*this, &CElement::OnFocusOut); }
void CView::OnTimer(uint32_t id) { Tell(*this, &CElement::OnTimer, id); }

void CView::OnPointerDown(const PointerEvent& event) { TellNearest(*this, &CElement::OnPointerDown, event); }
void CView::OnPointerUp(const PointerEvent& event) { TellNearest(*this, &CElement::OnPointerUp, event); }
void CView::OnPointerUpElsewhere(const PointerEvent& event) {
  TellNearest(*this, &CElement::OnPointerUpElsewhere, event);
}
void CView::OnHover(const PointerEvent& event) { TellNearest(*this, &CElement::OnHoverEnter, event); }
void CView::OnHoverLeave(const PointerEvent& event) { TellNearest(*this, &CElement::OnHoverLeave, event); }
void CView::OnClick(const PointerEvent& event) { Tell(*this, &CElement::OnClick, event); }
void CView::OnPointerButton3(const PointerEvent& event) { Tell(*this, &CElement::OnPointerButton3, event); }
void CView::OnDragMove(const PointerEvent& event) { Tell(*this, &CElement::OnDragMove, event); }

CListenerNode& CView::AddListener(CView& owner, ViewChanges changes, std::function<void()> reaction) {
  std::erase_if(listeners_, [](const Listener& listener) { return listener.node->orphaned(); });
  listeners_.push_back({changes, std::make_shared<CListenerNode>(owner, std::move(reaction))});
  return *listeners_.back().node;
}

void CView::RemoveListener(const CListenerNode& node) {
  std::erase_if(listeners_, [&](const Listener& listener) { return listener.node.get() == &node; });
}

void CView::NotifyListeners(ViewChanges changes) {
  for (const Listener& listener : listeners_) {
    if (listener.changes & changes) listener.node->MarkPending();
  }
}

CView* CView::HitTest(Point on_screen, HitMode mode) {
  if (!visible_) return nullptr;
  const bool inside = ContainsPoint(on_screen);
  if (inside || !clips_children_) {
    for (CView* child = last_child_; child; child = child->previous_sibling_) {
      CView* hit = child->HitTest(on_screen, mode);
      if (hit && (mode == HitMode::kAnyView || hit->accepts_pointer_)) return hit;
    }
  }
  return inside ? this : nullptr;
}

CView* CView::GetFocusTarget() const { return LiveView(focus_target_); }

void CView::SetFocusTarget(CView* target) {
  // The chain of targets must lead downwards, or those who follow it never arrive.
  if (!target || !IsInside(*target)) focus_target_ = target;
}

CView* CView::FindNextFocusable(CView* start) {
  return FindFocusable(start, &CView::GetFirstChild, &CView::GetNextSibling);
}

CView* CView::FindPrevFocusable(CView* start) {
  return FindFocusable(start, &CView::GetLastChild, &CView::GetPrevSibling);
}

void CView::UpdateFocusedChild() {
  if (!focus_root_) return;
  if (CView* previous = std::exchange(focused_child_, nullptr).get()) SetHighlight(*previous, false);
  CView* deepest = GetFocusTarget();
  if (!deepest) return;
  while (CView* deeper = deepest->GetFocusTarget()) deepest = deeper;
  focused_child_ = deepest;
  SetHighlight(*deepest, true);
}

}  // namespace foyer
