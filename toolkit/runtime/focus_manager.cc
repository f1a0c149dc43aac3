#include "toolkit/runtime/focus_manager.h"

#include <algorithm>
#include <iterator>

#include "toolkit/runtime/application.h"
#include "toolkit/runtime/screen_manager.h"

namespace foyer {
namespace {

template <class Iterator>
CView* FirstView(Iterator from, Iterator to, bool enabled_only) {
  for (; from != to; ++from) {
    CView* view = LiveView(from->view);
    if (view && (from->enabled || !enabled_only)) return view;
  }
  return nullptr;
}

}  // namespace

CFocusManager& GetFocusManager() {
  static CFocusManager manager;
  return manager;
}

std::optional<CFocusManager::Chain::iterator> CFocusManager::NodeOf(const CView* view) const {
  const auto entry = nodes_.find(view);
  // The address may be that of an earlier view.
  if (entry == nodes_.end() || !LiveView(entry->second->view)) return std::nullopt;
  return entry->second;
}

void CFocusManager::Erase(const CView* view) {
  if (const auto entry = nodes_.extract(view)) chain_.erase(entry.mapped());
}

CFocusManager::Chain::iterator CFocusManager::Insert(Chain::iterator before, CView& view, bool enabled) {
  const auto node = chain_.insert(before, {.view = &view, .enabled = enabled});
  Erase(&view);
  nodes_[&view] = node;
  return node;
}

// Rows come and go on a page that stays. Sweeping when the chain has doubled keeps that linear.
void CFocusManager::SweepRemovedViews() {
  if (chain_.size() < 2 * size_after_sweep_) return;
  std::erase_if(nodes_, [](const auto& entry) { return !LiveView(entry.second->view); });
  chain_.remove_if([](const Node& node) { return !LiveView(node.view); });
  size_after_sweep_ = chain_.size();
}

bool CFocusManager::Contains(const CView& view) const { return NodeOf(&view).has_value(); }

void CFocusManager::AddOrUpdate(CView& view, bool enabled) {
  if (const auto node = NodeOf(&view)) {
    (*node)->enabled = enabled;
    return;
  }
  SweepRemovedViews();
  Insert(chain_.end(), view, enabled);
}

void CFocusManager::Reorder(std::span<CView* const> views) {
  // The earliest of them marks where the run begins.
  const auto first = std::find_if(chain_.begin(), chain_.end(), [&](const Node& node) {
    return node.view && std::find(views.begin(), views.end(), node.view.get()) != views.end();
  });
  const auto mark = chain_.emplace(first);
  for (const CView* view : views) {
    if (const auto node = NodeOf(view)) chain_.splice(mark, chain_, *node);
  }
  chain_.erase(mark);
}

void CFocusManager::InsertAfter(CView& anchor, std::span<CView* const> views) {
  auto last = NodeOf(&anchor);
  if (!last) return;
  for (CView* view : views) last = Insert(std::next(*last), *view, true);
}

void CFocusManager::Remove(CView& anchor, std::span<CView* const> views) {
  if (views.empty() || !Contains(anchor) || !NodeOf(views.back())) return;
  for (const CView* view : views) {
    if (current_ == view) current_ = nullptr;
    Erase(view);
  }
}

void CFocusManager::Clear() {
  if (!GetApplication().main_quit) DropFocus();
  current_ = nullptr;
  chain_.clear();
  nodes_.clear();
  size_after_sweep_ = 0;
}

void CFocusManager::DropFocus() {
  const Ref<CView> losing(LiveView(current_));
  const uint32_t grants = grants_;
  if (losing) losing->OnFocusOut();
  // The handler may have given the focus away, as a box about the edit does, and even back to the view that
  // was losing it. Whoever holds it now must not go on looking focused.
  CView* holder = LiveView(std::exchange(current_, nullptr));
  if (holder && (holder != losing.get() || grants != grants_)) holder->OnFocusOut();
}

bool CFocusManager::IsEnabled(const CView* view) const {
  const auto node = NodeOf(view);
  return node && (*node)->enabled;
}

void CFocusManager::SetCurrent(CView& view) {
  if (!IsEnabled(&view)) return;
  const Ref<CView> keep(&view);
  DropFocus();
  if (!Contains(view)) return;
  current_ = &view;
  ++grants_;
  view.OnFocusIn();
}

void CFocusManager::ClearCurrent(CView& view) {
  if (current_ == &view) DropFocus();
}

void CFocusManager::FocusFirst() {
  if (CView* first = Find(FocusKind::kFirstEnabled)) SetCurrent(*first);
}

void CFocusManager::EnsureFocus() {
  if (!IsEnabled(current_.get())) FocusFirst();
}

CView* CFocusManager::Find(FocusKind kind) const {
  const std::optional<Chain::const_iterator> current = NodeOf(current_.get());
  switch (kind) {
    case FocusKind::kPrevious:
      return current ? FirstView(std::make_reverse_iterator(*current), chain_.rend(), true) : nullptr;
    case FocusKind::kNext:
      return current ? FirstView(std::next(*current), chain_.end(), true) : nullptr;
    case FocusKind::kFirst:
    case FocusKind::kFirstEnabled:
      return FirstView(chain_.begin(), chain_.end(), kind == FocusKind::kFirstEnabled);
    case FocusKind::kLast:
    case FocusKind::kLastEnabled:
      return FirstView(chain_.rbegin(), chain_.rend(), kind == FocusKind::kLastEnabled);
    case FocusKind::kCurrent:
      return current ? current_.get() : nullptr;
  }
  return nullptr;
}

void CFocusManager::OnKey(KeyKind key) {
  const auto current = NodeOf(current_.get());
  if (!current) {
    if (CView* fallback = LiveView(GetScreenManager().key_fallback_view)) fallback->OnKey(key);
    return;
  }
  CView& focused = *current_;
  const KeepAlive keep(focused);
  CView* next = focused.GetForwardKeys() ? FirstView(std::next(*current), chain_.end(), false) : nullptr;
  if ((next ? *next : focused).OnKey(key)) return;
  for (CView* ancestor = focused.GetParent(); ancestor; ancestor = ancestor->GetParent()) {
    if (ancestor->IsRemoved() || ancestor->OnKey(key)) return;
  }
}

}  // namespace foyer
