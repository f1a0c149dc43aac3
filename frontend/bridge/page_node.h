// The model of a screen: a tree of nodes, each of which says which widget shows it, what it shows and what
// its events do. Write trees with PageDef (page_def.h), and show them with ShowPageNode (page_switching.h).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "frontend/bridge/held_function.h"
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
  HeldFunction<Value()> value;
  HeldFunction<BoundData()> bound_data;
  HeldFunction<WidgetState()> state;            // An item is also disabled while its parent is.
  std::optional<bool> focusable;                // By the widget's type unless given.
  bool gives_back_widgets_when_hidden = false;  // Those of the children.
  // A child for which it is false gives back its widgets, and a bare view of its size keeps its place. Asked
  // of children that have their views, and laid out.
  HeldFunction<bool(const PageNode& child)> child_in_reach;

  std::vector<std::pair<OwnerEventCode, EventHandler>> handlers;
  HeldFunction<bool(const OwnerEvent&)> key_handler;  // False leaves the key to the function-key table.
  HeldFunction<void(CWidget&)> on_built;              // After the widget got its properties.
  HeldFunction<void(PageNode&)> arrange;              // After something in the subtree was updated.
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
  bool was_shown = false;     // It has been on the screen since it was built.
  CView* last_focus() const { return last_focus_ ? last_focus_->get() : nullptr; }
  void RememberFocus(CView* view) {
    if (!last_focus_) last_focus_ = std::make_unique<WeakRef<CView>>();
    *last_focus_ = view;
  }

 private:
  friend class PageBinder;

  void Orphan();

  PageNode* parent_ = nullptr;
  std::vector<SharedNode> children_;
  WeakRef<CView> view_;
  std::unique_ptr<WeakRef<CView>> last_focus_;  // Out of line, for only roots have it.
  UpdateLevel update_level_ = UpdateLevel::kNone;
  // It is out of its parent's reach: a bare view of its size stands in for its widget, and its children have
  // none.
  bool hollow_ = false;

  // What the widget was last given. Only a node that shows a value or bound data has it, and only while it
  // has its widget: a new widget is given all of it anew.
  struct Shown {
    Value value;
    std::optional<Value> fresh_value;  // Read by the refresh that found it changed, for the update after it.
    BoundData bound_data;
  };
  std::unique_ptr<Shown> shown_;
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
