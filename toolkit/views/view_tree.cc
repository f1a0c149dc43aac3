// A view's place in the tree, and its lifetime.
#include "toolkit/views/element.h"
#include "toolkit/views/surface.h"
#include "toolkit/views/view.h"

namespace foyer {
namespace {

// One stack for all KeepAlive scopes, so that a dispatch does not allocate.
std::vector<Ref<CView>>& KeptViews() {
  static std::vector<Ref<CView>> views;
  return views;
}

}  // namespace

KeepAlive::KeepAlive(CView& view) : first_(KeptViews().size()) {
  for (CView* kept = &view; kept; kept = kept->GetParent()) KeptViews().emplace_back(kept);
}

KeepAlive::~KeepAlive() {
  auto& views = KeptViews();
  while (views.size() > first_) {
    // Released off the stack, since a destructor may dispatch.
    const Ref<CView> last = std::move(views.back());
    views.pop_back();
  }
}

CView::CView() = default;

CView::~CView() {
  removed_ = true;
  delegate_.reset();
  layout_.reset();
  while (CView* child = first_child_) Detach(*child);
}

CView& CView::Create(CView& parent) {
  CView& view = *new CView;
  view.foreground_ = parent.foreground_;
  parent.AppendChild(view);
  return view;
}

Ref<CView> CView::CreateRoot() { return new CView; }

void CView::SetDelegate(CElement* element) { delegate_.reset(element); }

CView* CView::GetDelegateAncestor() const {
  CView* ancestor = parent_;
  while (ancestor && !ancestor->delegate_) ancestor = ancestor->parent_;
  return ancestor;
}

bool CView::IsInside(const CView& ancestor) const {
  const CView* view = this;
  while (view && view != &ancestor) view = view->parent_;
  return view != nullptr;
}

bool CView::IsRemoved() const { return parent_ ? parent_->IsRemoved() : removed_; }

CView* CView::FindById(uint32_t id) {
  if (id_ == id) return this;
  for (CView& child : children()) {
    if (CView* found = child.FindById(id)) return found;
  }
  return nullptr;
}

void CView::Link(CView& child, CView* before) {
  child.next_sibling_ = before;
  child.previous_sibling_ = std::exchange(before ? before->previous_sibling_ : last_child_, &child);
  (child.previous_sibling_ ? child.previous_sibling_->next_sibling_ : first_child_) = &child;
}

void CView::Unlink(CView& child) {
  (child.previous_sibling_ ? child.previous_sibling_->next_sibling_ : first_child_) = child.next_sibling_;
  (child.next_sibling_ ? child.next_sibling_->previous_sibling_ : last_child_) = child.previous_sibling_;
  child.previous_sibling_ = child.next_sibling_ = nullptr;
}

void CView::Detach(CView& child) {
  Unlink(child);
  child.parent_ = nullptr;
  child.removed_ = true;
  child.Release();
}

void CView::AppendChild(CView& child) {
  child.AddRef();
  Link(child, nullptr);
  child.parent_ = this;
  child.removed_ = false;
  const bool takes_provider = !child.scroll_provider_ && !child.no_parent_scroll_;
  child.scroll_provider_ = takes_provider ? child_scroll_provider_.get() : nullptr;
  child.UpdateAbsolutePositions();
  child.SetNeedsRepaint();
}

void CView::RemoveChild(CView& child) {
  if (child.parent_ != this) return;
  child.InvalidateSubtree();
  child.DropSurfaces();
  const Ref<CView> keep(&child);
  Detach(child);
  if (layout_) layout_->OnChildRemoved(*this, child);
  Arrange();
}

void CView::ReplaceChild(CView& child, CView& replacement) {
  if (child.parent_ != this || replacement.parent_ != this || &child == &replacement) return;
  MoveChildBefore(replacement, &child);
  if (layout_) layout_->OnChildReplaced(*this, child, replacement);
  RemoveChild(child);
}

void CView::Remove() {
  if (parent_) parent_->RemoveChild(*this);
}

void CView::MoveChildBefore(CView& child, CView* before) {
  if (child.parent_ != this || &child == before || child.next_sibling_ == before) return;
  Unlink(child);
  Link(child, before);
  child.InvalidateSubtree();
}

void CView::MoveChildToEnd(CView& child) { MoveChildBefore(child, nullptr); }
void CView::MoveChildToStart(CView& child) { MoveChildBefore(child, first_child_); }

void CView::BringToFront() {
  if (parent_) parent_->MoveChildToEnd(*this);
  NotifyListeners(kXChanged | kContentChanged);
}

void CView::SendToBack() {
  if (parent_) parent_->MoveChildToStart(*this);
}

}  // namespace foyer
