#include "frontend/bridge/page_binding.h"

#include <algorithm>

#include "frontend/bridge/owner_events.h"
#include "frontend/bridge/widget_factory.h"
#include "toolkit/graphics/screen_scale.h"
#include "toolkit/runtime/desktop.h"
#include "toolkit/runtime/listener_node.h"

namespace foyer {
namespace {

bool IsFocusable(const PageNode& node) {
  using enum WidgetTypeId;
  static constexpr WidgetTypeId kFocusableTypes[] = {
      kTextButton,       kTwoOptionSwitch, kListBox,          kEditBox,  kComboBox,
      kDatePicker,       kTimePicker,      kClickableLabel,   kTextArea, kClock,
      kImageCheckButton, kIconButton,      kTreeNodeContainer};
  return node.item.focusable.value_or(std::ranges::contains(kFocusableTypes, node.type));
}

CView* ContentViewOf(const PageNode& node) {
  return node.widget() ? node.widget()->GetContentView() : node.view();
}

void LeaveFocusChain(const PageNode& node) {
  if (!node.view()) return;
  if (GetFocusManager().Contains(*node.view())) BroadcastFocusable(*node.view(), false);
  for (const SharedNode& child : node.children()) LeaveFocusChain(*child);
}

}  // namespace

class PageBinder {
  // Counts the updates under way. A list that scrolls during one is brought into reach by that update.
  static inline int applying_ = 0;
  struct ApplyScope {
    ApplyScope() { ++applying_; }
    ~ApplyScope() { --applying_; }
  };

 public:
  static void Refresh(PageNode& node) {
    if (!node.view()) return;
    node.fresh_value_.reset();
    const PageItemDescriptor& item = node.item;
    const WidgetState state = StateOf(node);
    if (state != node.shown_state_) node.RaiseUpdateLevel(UpdateLevel::kState);
    if (state == WidgetState::kHidden) return;
    if (item.bound_data && item.bound_data() != node.shown_bound_data_) {
      node.RaiseUpdateLevel(UpdateLevel::kBoundData);
    } else if (item.value) {
      if (Value value = item.value(); value != node.shown_value_) {
        node.RaiseUpdateLevel(UpdateLevel::kValue);
        node.fresh_value_ = std::move(value);
      }
    }
    for (const SharedNode& child : node.children()) Refresh(*child);
  }

  // `register_focus` enters every widget into the focus chain, and not only those that change. Gives whether
  // anything in the subtree was updated.
  // A `hollow` node keeps or gets its own widget, and gives back those of its children.
  static bool Apply(PageNode& node, bool register_focus, bool hollow = false) {
    const ApplyScope scope;
    if (node.update_level_ == UpdateLevel::kRebuild) Release(node);
    const bool fresh = !node.view();
    if (fresh && !CreateWidget(node)) return false;

    const UpdateLevel level = fresh ? UpdateLevel::kBoundData : node.update_level_;
    node.update_level_ = UpdateLevel::kNone;
    const WidgetState old_state = node.shown_state_;
    if (level >= UpdateLevel::kValue) UpdateNodeValue(node, level);
    if (level >= UpdateLevel::kState) UpdateNodeState(node, fresh);

    const bool state_changed = node.shown_state_ != old_state;
    register_focus |= fresh || state_changed;
    if (register_focus && node.widget() && node.root().has_keyboard) node.widget()->RegisterFocus();
    if (node.shown_state_ == WidgetState::kHidden) {
      if (state_changed) {
        LeaveFocusChain(node);
      } else if (node.item.gives_back_widgets_when_hidden && !node.view()->GetVisible()) {
        // Not at once: a page that has just been hidden may still fade out.
        for (const SharedNode& child : node.children()) Release(*child);
      }
      return state_changed;
    }
    if (hollow) return Hollow(node) || level != UpdateLevel::kNone;

    const bool filled = std::exchange(node.hollow_, false);
    const bool updated = ApplyToChildren(node, register_focus || filled, state_changed) ||
                         level != UpdateLevel::kNone || filled;
    if (updated && node.item.arrange) node.item.arrange(node);
    return updated;
  }

  // Gives the children that came into the node's reach their widgets, and takes them from those that left it.
  static void Reach(PageNode& node) {
    if (applying_ == 0) ReachNow(node);
  }

  static void Fill(PageNode& node) {
    if (node.hollow_ && node.view()) Apply(node, true);
  }

  static void Release(PageNode& node) {
    if (node.view()) node.view()->Remove();
    Forget(node);
  }

 private:
  static void ReachNow(PageNode& node) {
    if (!node.item.child_in_reach || !node.view() || node.hollow_ ||
        node.shown_state_ == WidgetState::kHidden)
      return;
    const ApplyScope scope;
    LayoutHold hold(ContentViewOf(node));
    bool changed = false;
    for (const SharedNode& child : node.children()) {
      if (!child->view() || child->shown_state_ == WidgetState::kHidden) continue;
      const bool in_reach = node.item.child_in_reach(*child);
      if (in_reach != child->hollow_) continue;
      changed = true;
      in_reach ? void(Apply(*child, true)) : void(Hollow(*child));
    }
    if (changed) FlushDirtyQueue();
  }

  static WidgetState StateOf(const PageNode& node) {
    const WidgetState own = node.item.state ? node.item.state() : WidgetState::kNormal;
    const bool parent_disabled = node.parent() && node.parent()->shown_state_ == WidgetState::kDisabled;
    return parent_disabled ? std::max(own, WidgetState::kDisabled) : own;
  }

  static bool CreateWidget(PageNode& node) {
    CView* parent = node.parent() ? ContentViewOf(*node.parent()) : &GetDesktopObject()->view();
    node.view_ = parent ? WidgetFactoryCreate(node.type, *parent) : nullptr;
    if (node.widget()) BindNodeOwner(node, *node.widget());
    return node.view();
  }

  static void BindNodeOwner(PageNode& node, CWidget& widget) {
    widget.SetOwnerContext(&node);
    widget.SetProperties(node.properties.Scaled(ScreenScaleX, ScreenScaleY));
    widget.SetFocusable(IsFocusable(node));
    if (WantsOwnerCallback(node)) {
      // The widget can outlive its node for as long as one of its handlers runs.
      widget.SetOwnerCallback([weak = node.weak_from_this()](OwnerContext*, const OwnerEvent& event) {
        if (const SharedNode alive = weak.lock()) OnPageNodeEvent(*alive, event);
      });
    }
    if (node.item.on_built) node.item.on_built(widget);
  }

  // An edit box takes its limits from the bound data when it is given the value's type.
  static void UpdateNodeValue(PageNode& node, UpdateLevel level) {
    CWidget* widget = node.widget();
    if (!widget) return;
    if (level >= UpdateLevel::kBoundData && node.item.bound_data)
      widget->SetBoundData(node.shown_bound_data_ = node.item.bound_data());
    std::optional<Value> fresh = std::exchange(node.fresh_value_, std::nullopt);
    if (!node.item.value) return;
    widget->SetValueType(node.item.value_type);
    widget->SetValue(node.shown_value_ = fresh ? *std::move(fresh) : node.item.value());
  }

  static void UpdateNodeState(PageNode& node, bool fresh) {
    const WidgetState state = StateOf(node);
    if (node.widget() && (fresh || state != node.shown_state_)) node.widget()->SetState(state);
    node.shown_state_ = state;
  }

  static bool ApplyToChildren(PageNode& node, bool register_focus, bool state_changed) {
    if (node.children().empty()) return false;
    bool updated = false;
    {
      LayoutHold hold(ContentViewOf(node));
      for (const SharedNode& child : node.children()) {
        if (state_changed) child->RaiseUpdateLevel(UpdateLevel::kState);
        updated |= Apply(*child, register_focus, !InReach(node, *child));
      }
      // Children that size themselves do so now, while the layout is still held.
      if (updated) FlushDirtyQueue();
    }
    // New children start hollow: only now that they are laid out can it be seen which are in reach.
    if (updated) ReachNow(node);
    return updated;
  }

  static bool InReach(const PageNode& node, const PageNode& child) {
    return !node.item.child_in_reach ||
           (child.view() && child.update_level_ != UpdateLevel::kRebuild && node.item.child_in_reach(child));
  }

  static bool Hollow(PageNode& node) {
    if (std::exchange(node.hollow_, true)) return false;
    for (const SharedNode& child : node.children()) {
      LeaveFocusChain(*child);
      Release(*child);
    }
    return true;
  }

  static void Forget(PageNode& node) {
    node.view_ = nullptr;
    node.hollow_ = false;
    node.fresh_value_.reset();
    for (const SharedNode& child : node.children()) {
      if (child->view()) Forget(*child);
    }
  }
};

void RefreshPageNodeValues(PageNode& node) { PageBinder::Refresh(node); }

void ApplyPageNodeUpdates(PageNode& node) {
  if (node.parent() ? node.parent()->view() : node.view()) PageBinder::Apply(node, false);
}

void RefreshPage(PageNode& node) {
  RefreshPageNodeValues(node);
  ApplyPageNodeUpdates(node);
}

void CreatePageWidgets(PageNode& root) { PageBinder::Apply(root, true); }

void ReleasePageNodeWidgets(PageNode& node) { PageBinder::Release(node); }

void BringPageNodeChildrenInReach(PageNode& node) { PageBinder::Reach(node); }

void FillPageNode(PageNode& node) { PageBinder::Fill(node); }

}  // namespace foyer
