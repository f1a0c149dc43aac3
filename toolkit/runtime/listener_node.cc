#include "toolkit/runtime/listener_node.h"

#include <vector>

#include "toolkit/views/view.h"

namespace foyer {
namespace {

// `next` belongs to the queue, since a reaction may flush it too.
struct DirtyQueue {
  std::vector<std::weak_ptr<CListenerNode>> nodes;
  size_t next = 0;
};

DirtyQueue& GetDirtyQueue() {
  static DirtyQueue queue;
  return queue;
}

}  // namespace

CListenerNode::CListenerNode(CView& owner, std::function<void()> reaction)
    : owner_(&owner), reaction_(std::move(reaction)) {}

void CListenerNode::MarkPending() {
  if (!std::exchange(pending_, true)) GetDirtyQueue().nodes.push_back(weak_from_this());
}

void FlushDirtyQueue() {
  DirtyQueue& queue = GetDirtyQueue();
  while (queue.next < queue.nodes.size()) {
    const std::shared_ptr<CListenerNode> node = queue.nodes[queue.next++].lock();
    if (!node) continue;
    node->pending_ = false;
    if (CView* owner = LiveView(node->owner_)) {
      const KeepAlive keep(*owner);
      node->reaction_();
    }
  }
  queue.nodes.clear();
  queue.next = 0;
}

}  // namespace foyer
