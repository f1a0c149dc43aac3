// The focus chain of the shown page, and the routing of keys.
#pragma once

#include <list>
#include <optional>
#include <span>
#include <unordered_map>

#include "toolkit/views/view.h"

namespace foyer {

enum class FocusKind : uint8_t {
  kPrevious = 1,  // The nearest enabled one before the current; no wrapping.
  kNext = 2,
  kFirst = 3,
  kLast = 4,
  kLastEnabled = 5,
  kFirstEnabled = 6,
  kCurrent = 7,
};

// A view that is removed leaves the chain by itself, without a focus-out.
class CFocusManager {
 public:
  // To the focus and then its ancestors; without a focus, to the screen's key fallback view.
  void OnKey(KeyKind key);

  // A new view goes to the end.
  void AddOrUpdate(CView& view, bool enabled);
  bool Contains(const CView& view) const;
  // Puts the views, which form one run of the chain, into this order. Those not in the chain are ignored.
  void Reorder(std::span<CView* const> views);
  // Nothing happens when `anchor` is not in the chain.
  void InsertAfter(CView& anchor, std::span<CView* const> views);
  void Remove(CView& anchor, std::span<CView* const> views);
  void Clear();

  // Only for a view that is enabled in the chain. One that has the focus loses and gains it again.
  void SetCurrent(CView& view);
  void ClearCurrent(CView& view);
  void FocusFirst();
  void EnsureFocus();
  CView* Find(FocusKind kind) const;

 private:
  struct Node {
    WeakRef<CView> view;
    bool enabled = false;
  };
  using Chain = std::list<Node>;

  std::optional<Chain::iterator> NodeOf(const CView* view) const;
  bool IsEnabled(const CView* view) const;
  Chain::iterator Insert(Chain::iterator before, CView& view, bool enabled);
  void Erase(const CView* view);
  void SweepRemovedViews();
  void DropFocus();

  Chain chain_;
  std::unordered_map<const CView*, Chain::iterator> nodes_;
  size_t size_after_sweep_ = 0;
  WeakRef<CView> current_;
  uint32_t grants_ = 0;  // Counts the times that a view was given the focus.
};

CFocusManager& GetFocusManager();

inline void BroadcastFocusable(CView& view, bool enabled) { GetFocusManager().AddOrUpdate(view, enabled); }
inline void SetKeyFocus(CView& view) { GetFocusManager().SetCurrent(view); }
inline void FocusFirst() { GetFocusManager().FocusFirst(); }
inline void ClearFocusChain() { GetFocusManager().Clear(); }

// The widget that last gained the focus. While kFocusGained climbs, each container puts its own view here.
inline WeakRef<CView> CurrentFocusedView;

}  // namespace foyer
