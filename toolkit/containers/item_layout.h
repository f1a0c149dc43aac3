// The base of layouts that remember the order of their children.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "toolkit/views/view.h"

namespace foyer {

// A child that is brought to the front leaves its place in the view's chain. Relink puts it back.
class ItemLayout : public CLayout {
 public:
  std::span<CView* const> items() const { return items_; }

  void OnChildAdded(CView&, CView& child) override { items_.push_back(&child); }
  void OnChildRemoved(CView&, CView& child) override { std::erase(items_, &child); }
  void OnChildReplaced(CView&, CView& child, CView& replacement) override {
    std::erase(items_, &replacement);
    std::ranges::replace(items_, &child, &replacement);
  }
  void Relink(CView& view) override {
    for (CView* item : items_) view.MoveChildToEnd(*item);
  }

 protected:
  std::vector<CView*> items_;
};

}  // namespace foyer
