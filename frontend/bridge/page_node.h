// The model of a screen: a tree of nodes, each of which says which widget shows it, what it shows and what
// its events do. Write trees with PageDef (page_def.h), and show them with ShowPageNode (page_switching.h).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "toolkit/views/widget.h"
#include "toolkit/views/widget_type.h"

namespace foyer {

class PageNode;
using SharedNode = std::shared_ptr<PageNode>;

// What is owed to a node's widget. Each level includes those before it.
enum class UpdateLevel : uint8_t { kNone, kState, kValue, kBoundData, kRebuild };

using EventHandler = std::function<void(const OwnerEvent&)>;

// The item behind a node. The functions are asked again at every refresh, so they should be cheap.
struct PageItemDescriptor {
  ValueType value_type = ValueType::kNone;
  std::function<Value()> value;
  std::function<BoundData()> bound_data;
  std::function<WidgetState()> state;           // An item is also disabled while its parent is.
  std::optional<bool> focusable;                // By the widget's type unless given.
  bool gives_back_widgets_when_hidden = false;  // Those of the children.
  // A child for which it is false keeps its own widget, and with it its place, but what lies inside that
  // child gives its widgets back. Asked of children that have their widgets, and laid out.
  std::function<bool(const PageNode& child)> child_in_reach;

  std::vector<std::pair<OwnerEventCode, EventHandler>> handlers;
  std::function<bool(const OwnerEvent&)> key_handler;  // False leaves the key to the function-key table.
  std::function<void(CWidget&)> on_built;              // After the widget got its properties.
  std::function<void(PageNode&)> arrange;              // After something in the subtree was updated.
};

// Owns its children, and takes its widget with it when it is destroyed.
class PageNode : public OwnerContext, public std::enable_shared_from_this<PageNode> {
 public:
  PageNode(WidgetTypeId type, PropertyList properties) : type(type), properties(std::move(properties)) {}
  ~PageNode();
  PageNode(const PageNode&) = delete;
  PageNode& operator=(const PageNode&) = delete;

  PageNode* parent() const { return parent_; }
  PageNode& root();
  const std::vector<SharedNode>& children() const { return children_; }

  // New children get their widgets at the next ApplyPageNodeUpdates; removed ones lose them at once.
  void AppendChild(SharedNode child);
  void RemoveChild(const PageNode& child);
  void RemoveChildren();

  // Null until the node was first shown. The children of a hidden node wait until it is no longer hidden.
  CView* view() const { return view_.get(); }
  template <std::derived_from<CWidget> Widget = CWidget>
  Widget* widget() const {
    return view_ && view_->GetDelegate() ? static_cast<Widget*>(view_->GetDelegate()->AsWidget()) : nullptr;
  }

  // Never lowers the level. kValue gives the widget its value again even when that has not changed.
  void RaiseUpdateLevel(UpdateLevel level) { update_level_ = std::max(update_level_, level); }

  const WidgetTypeId type;
  PropertyList properties;  // For 1024 x 768. A change needs UpdateLevel::kRebuild.
  PageItemDescriptor item;

  // Of a page's root only.
  bool overlay = false;       // It lies over the last full page, which stays in sight.
  bool has_keyboard = false;  // Its widgets are the focus chain.
  WeakRef<CView> last_focus;

 private:
  friend class PageBinder;

  void Orphan();

  PageNode* parent_ = nullptr;
  std::vector<SharedNode> children_;
  WeakRef<CView> view_;
  UpdateLevel update_level_ = UpdateLevel::kNone;
  bool hollow_ = false;  // It has its widget, but its children have none: it is out of its parent's reach.

  // What the widget was last given.
  Value shown_value_;
  std::optional<Value> fresh_value_;  // Read by the refresh that found it changed, for the update after it.
  BoundData shown_bound_data_;
  WidgetState shown_state_ = WidgetState::kNormal;
};

// Remembers a node without keeping it: turns null when the node is destroyed.
class NodeRef {
 public:
  NodeRef() = default;
  NodeRef(const SharedNode& node) : node_(node) {}

  PageNode* get() const { return node_.lock().get(); }
  PageNode* operator->() const { return get(); }
  PageNode& operator*() const { return *get(); }
  explicit operator bool() const { return !node_.expired(); }

 private:
  std::weak_ptr<PageNode> node_;
};

}  // namespace foyer
