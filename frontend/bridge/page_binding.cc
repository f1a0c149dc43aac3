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
    if (node.shown_) node.shown_->fresh_value.reset();
    const PageItemDescriptor& item = node.item;
    const WidgetState state = StateOf(node);
    if (state != node.shown_state_) node.RaiseUpdateLevel(UpdateLevel::kState);
    if (state == WidgetState::kHidden) return;
    if (item.bound_data && item.bound_data() != ShownOf(node).bound_data) {
      node.RaiseUpdateLevel(UpdateLevel::kBoundData);
    } else if (item.value) {
      if (Value value = item.value(); value != ShownOf(node).value) {
        node.RaiseUpdateLevel(UpdateLevel::kValue);
        ShownOf(node).fresh_value = std::move(value);
      }
    }
    for (const SharedNode& child : node.children()) Refresh(*child);
  }

  // `register_focus` enters every widget into the focus chain, and not only those that change. Gives whether
  // anything in the subtree was updated.
  // A `hollow` node gives back its widget and those of its children, and keeps its place with a stand-in.
  static bool Apply(PageNode& node, bool register_focus, bool hollow = false) {
    const ApplyScope scope;
    if (node.parent() && node.parent()->hollow_) return false;  // It waits for its parent's widget.
    if (hollow) return ApplyHollow(node);
    // The widget takes the place of the view it replaces.
    const Ref<CView> replaced =
        node.update_level_ == UpdateLevel::kRebuild || node.hollow_ ? Forget(node) : nullptr;
    const bool fresh = !node.view();
    const bool created = !fresh || CreateWidget(node, replaced.get());
    if (replaced) ReplaceView(*replaced, node.view());
    if (!created) return false;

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

    const bool updated = ApplyToChildren(node, register_focus, state_changed) || level != UpdateLevel::kNone;
    if (updated && node.item.arrange) node.item.arrange(node);
    return updated;
  }

  // Gives the children that came into the node's reach their widgets, and takes them from those that left it.
  static void Reach(PageNode& node) {
    if (applying_ == 0) ReachNow(node);
  }

  // A node out of reach stays so.
  static void ApplyUpdates(PageNode& node) {
    if (node.parent() ? node.parent()->view() : node.view()) Apply(node, false, node.hollow_);
  }

  static void Fill(PageNode& node) {
    if (node.hollow_) Apply(node, true);
  }

  static void Release(PageNode& node) {
    if (const Ref<CView> view = Forget(node)) view->Remove();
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

  static PageNode::Shown& ShownOf(PageNode& node) {
    if (!node.shown_) node.shown_ = std::make_unique<PageNode::Shown>();
    return *node.shown_;
  }

  static WidgetState StateOf(const PageNode& node) {
    const WidgetState own = node.item.state ? node.item.state() : WidgetState::kNormal;
    const bool parent_disabled = node.parent() && node.parent()->shown_state_ == WidgetState::kDisabled;
    return parent_disabled ? std::max(own, WidgetState::kDisabled) : own;
  }

  static CView* ParentViewOf(const PageNode& node) {
    return node.parent() ? ContentViewOf(*node.parent()) : &GetDesktopObject()->view();
  }

  // Beside `replaced`, when it is given, whose place it takes.
  static bool CreateWidget(PageNode& node, CView* replaced) {
    CView* parent = replaced ? replaced->GetParent() : ParentViewOf(node);
    node.view_ = parent ? WidgetFactoryCreate(node.type, *parent) : nullptr;
    if (node.widget()) BindNodeOwner(node, *node.widget());
    return node.view();
  }

  static void ReplaceView(CView& old, CView* replacement) {
    CView* parent = old.GetParent();
    if (!parent) return;
    replacement ? parent->ReplaceChild(old, *replacement) : parent->RemoveChild(old);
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
      widget->SetBoundData(ShownOf(node).bound_data = node.item.bound_data());
    if (!node.item.value) return;
    PageNode::Shown& shown = ShownOf(node);
    std::optional<Value> fresh = std::exchange(shown.fresh_value, std::nullopt);
    widget->SetValueType(node.item.value_type);
    widget->SetValue(shown.value = fresh ? *std::move(fresh) : node.item.value());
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

  // Out of reach: a bare view of the node's size holds its place, shown or hidden as the node is. The node's
  // own widget, if it had one, gives way to it.
  static bool ApplyHollow(PageNode& node) {
    const bool fresh = !node.view();
    const bool emptied = Hollow(node);
    if (!node.view()) return false;
    const UpdateLevel level = std::exchange(node.update_level_, UpdateLevel::kNone);
    const WidgetState state = StateOf(node);
    const bool state_changed = state != node.shown_state_;
    node.shown_state_ = state;
    node.view()->SetVisible(state != WidgetState::kHidden);
    return fresh || emptied || state_changed || level != UpdateLevel::kNone;
  }

  // False when it was hollow already.
  static bool Hollow(PageNode& node) {
    if (node.hollow_) return false;
    CView* parent = node.view() ? node.view()->GetParent() : ParentViewOf(node);
    if (!parent) return false;
    LeaveFocusChain(node);
    CView& stand_in = CView::Create(*parent);
    if (const Ref<CView> widget = Forget(node)) {
      stand_in.SetPosition({widget->GetX(), widget->GetY()});
      stand_in.SetSize(widget->GetSize());
      parent->ReplaceChild(*widget, stand_in);
    } else {
      const PropertyList& own = node.properties;
      stand_in.SetPosition(
          {ScaleX(own.Get(Property::kX).value_or(0)), ScaleY(own.Get(Property::kY).value_or(0))});
      stand_in.SetSize(
          {ScaleX(own.Get(Property::kWidth).value_or(0)), ScaleY(own.Get(Property::kHeight).value_or(0))});
    }
    node.view_ = &stand_in;
    node.hollow_ = true;
    return true;
  }

  // Gives the view it had, which its parent still holds.
  static Ref<CView> Forget(PageNode& node) {
    Ref<CView> view = node.view();
    node.view_ = nullptr;
    node.hollow_ = false;
    node.shown_.reset();
    for (const SharedNode& child : node.children()) {
      if (child->view()) Forget(*child);
    }
    return view;
  }
};

void RefreshPageNodeValues(PageNode& node) { PageBinder::Refresh(node); }

void ApplyPageNodeUpdates(PageNode& node) { PageBinder::ApplyUpdates(node); }

void RefreshPage(PageNode& node) {
  RefreshPageNodeValues(node);
  ApplyPageNodeUpdates(node);
}

void CreatePageWidgets(PageNode& root) { PageBinder::Apply(root, true); }

void ReleasePageNodeWidgets(PageNode& node) { PageBinder::Release(node); }

void BringPageNodeChildrenInReach(PageNode& node) { PageBinder::Reach(node); }

void FillPageNode(PageNode& node) { PageBinder::Fill(node); }

}  // namespace foyer
