// Deferred reactions: any number of changes within one pass cause one call at its end.
#pragma once

#include <functional>
#include <memory>

#include "toolkit/views/ref.h"

namespace foyer {

class CView;

// Made by CView::AddListener.
class CListenerNode : public std::enable_shared_from_this<CListenerNode> {
 public:
  CListenerNode(CView& owner, std::function<void()> reaction);

  void MarkPending();
  bool orphaned() const { return !owner_; }

 private:
  friend void FlushDirtyQueue();

  WeakRef<CView> owner_;
  std::function<void()> reaction_;
  bool pending_ = false;
};

// Runs pending reactions until none is left.
void FlushDirtyQueue();

}  // namespace foyer
