#include "frontend/bridge/page_node.h"

#include <algorithm>

#include "frontend/bridge/page_binding.h"

namespace foyer {

PageNode::~PageNode() {
  ReleasePageNodeWidgets(*this);
  for (const SharedNode& child : children_) child->parent_ = nullptr;
}

PageNode& PageNode::root() { return parent_ ? parent_->root() : *this; }

void PageNode::AppendChild(SharedNode child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
}

void PageNode::RemoveChild(const PageNode& child) {
  const auto found = std::ranges::find(children_, &child, &SharedNode::get);
  if (found == children_.end()) return;
  (*found)->Orphan();
  children_.erase(found);
}

void PageNode::RemoveChildren() {
  LayoutHold hold(widget() ? widget()->GetContentView() : nullptr);
  for (const SharedNode& child : std::exchange(children_, {})) child->Orphan();
}

// A running handler may keep the node alive for a while.
void PageNode::Orphan() {
  ReleasePageNodeWidgets(*this);
  parent_ = nullptr;
}

}  // namespace foyer
