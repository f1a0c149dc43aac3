#include "frontend/bridge/page_def.h"

#include "engine/forms/hii_strings.h"
#include "frontend/bridge/hints.h"
#include "frontend/bridge/page_binding.h"
#include "platform/support/text.h"
#include "toolkit/containers/vertical_list_container.h"
#include "toolkit/runtime/focus_manager.h"

namespace foyer {

TextSource::TextSource(StringId id) : function_([id] { return EngineText(id); }) {}
TextSource::TextSource(std::u16string text) : function_([text = std::move(text)] { return text; }) {}
TextSource::TextSource(const char16_t* text) : TextSource(std::u16string(TextAt(text))) {}

PageDef::PageDef(WidgetTypeId type, PropertyList style)
    : node_(std::make_shared<PageNode>(type, std::move(style))) {}

PageDef PageDef::At(int x, int y) const { return With(Property::kX, x).With(Property::kY, y); }

PageDef PageDef::Sized(int width, int height) const { return Width(width).With(Property::kHeight, height); }

PageDef PageDef::With(Property id, PropertyValue value) const {
  node_->properties.Set(id, value);
  return *this;
}

PageDef PageDef::With(const PropertyList& properties) const {
  for (const WidgetProperty& property : properties) With(property.id, property.value);
  return *this;
}

PageDef PageDef::Add(const PageDef& child) const {
  node_->AppendChild(child);
  return *this;
}

PageDef PageDef::Children(const std::vector<PageDef>& children) const {
  for (const PageDef& child : children) Add(child);
  return *this;
}

PageDef PageDef::Keep(NodeRef& reference) const {
  reference = node_;
  return *this;
}

PageDef PageDef::Text(TextSource text) const { return Shows(ValueType::kText, std::move(text)); }

PageDef PageDef::Shows(ValueType type, std::function<Value()> value) const {
  node_->item.value_type = type;
  node_->item.value = std::move(value);
  return *this;
}

PageDef PageDef::Limits(std::function<BoundData()> bound_data) const {
  node_->item.bound_data = std::move(bound_data);
  return *this;
}

PageDef PageDef::Options(std::function<std::vector<std::u16string>()> texts) const {
  return Limits([texts = std::move(texts)] {
    BoundOptions options;
    for (std::u16string& text : texts()) options.texts.push_back(std::move(text));
    return options;
  });
}

PageDef PageDef::State(std::function<WidgetState()> state) const {
  node_->item.state = std::move(state);
  return *this;
}

PageDef PageDef::HiddenWhen(std::function<bool()> condition) const {
  return State([condition = std::move(condition)] {
    return condition() ? WidgetState::kHidden : WidgetState::kNormal;
  });
}

PageDef PageDef::GivesBackWidgetsWhenHidden() const {
  node_->item.gives_back_widgets_when_hidden = true;
  return *this;
}

namespace {

// Within a screen of either end of the list, or within half a screen of the viewport or of the focus, so
// that the keys find the rows before and after it.
bool IsRowInReach(const PageNode& list, const PageNode& row) {
  const auto* container = list.widget<CVerticalListContainer>();
  const CView* view = row.view();
  if (!container || !view) return true;
  const CView& rows = container->rows();
  const int screen = container->viewport().GetHeight();
  const int top = view->GetY(), bottom = top + view->GetHeight();
  if (top < screen || bottom > rows.GetHeight() - screen) return true;
  const int seen_top = -rows.GetY();
  if (bottom >= seen_top - screen / 2 && top <= seen_top + screen + screen / 2) return true;
  const CView* focus = GetFocusManager().Find(FocusKind::kCurrent);
  if (!focus || !focus->IsInside(rows)) return false;
  const int focus_y = focus->GetAbsoluteY() - rows.GetAbsoluteY();
  return bottom >= focus_y - screen / 2 && top <= focus_y + screen / 2;
}

}  // namespace

PageDef PageDef::GivesBackFarRows() const {
  node_->item.child_in_reach = [list = node_.get()](const PageNode& row) { return IsRowInReach(*list, row); };
  return OnBuilt([list = node_.get()](CWidget& widget) {
    CView& rows = *widget.GetContentView();
    rows.AddListener(widget.view(), kYChanged | kHeightChanged,
                     [list] { BringPageNodeChildrenInReach(*list); });
  });
}

PageDef PageDef::DisabledWhen(std::function<bool()> condition) const {
  return State([condition = std::move(condition)] {
    return condition() ? WidgetState::kDisabled : WidgetState::kNormal;
  });
}

PageDef PageDef::Focusable(bool focusable) const {
  node_->item.focusable = focusable;
  return *this;
}

PageDef PageDef::Hint(TextSource text) const {
  return With(Property::kHoverEvents, true)
      .On(OwnerEventCode::kHoverEntered, [text = std::move(text)](const OwnerEvent&) { ShowHint(text()); })
      .On(OwnerEventCode::kHoverLeft, [](const OwnerEvent&) { HideHint(); });
}

PageDef PageDef::On(OwnerEventCode code, EventHandler handler) const {
  node_->item.handlers.emplace_back(code, std::move(handler));
  return *this;
}

PageDef PageDef::OnActivate(Action action) const {
  return On(OwnerEventCode::kActivate, [action = std::move(action)](const OwnerEvent&) { action(); });
}

PageDef PageDef::OnChange(std::function<void(const Value&)> handler) const {
  return On(OwnerEventCode::kActivate, [handler = std::move(handler)](const OwnerEvent& event) {
    if (event.value()) handler(*event.value());
  });
}

PageDef PageDef::OnEscape(Action action) const {
  return On(OwnerEventCode::kEscape, [action = std::move(action)](const OwnerEvent&) { action(); });
}

PageDef PageDef::OnTick(Action action) const {
  return On(OwnerEventCode::kPageNotice,
            [action = std::move(action), node = node_.get()](const OwnerEvent& event) {
              if (!event.notice() && node->root().has_keyboard) action();
            });
}

PageDef PageDef::OnKey(std::function<bool(const OwnerEvent&)> handler) const {
  node_->item.key_handler = std::move(handler);
  return *this;
}

PageDef PageDef::OnBuilt(std::function<void(CWidget&)> configure) const {
  node_->item.on_built = std::move(configure);
  return *this;
}

PageDef PageDef::Arrange(std::function<void(PageNode&)> arrange) const {
  node_->item.arrange = std::move(arrange);
  return *this;
}

PageDef PageDef::PassesPointer() const {
  return OnBuilt([](CWidget& widget) { widget.view().SetAcceptsPointer(false); });
}

PageDef Group() { return PageDef(WidgetTypeId::kPageContainer); }

PageDef Column(int spacing) {
  return PageDef(WidgetTypeId::kVerticalListContainer, {{Property::kListSpacing, spacing}});
}

PageDef Strip(int spacing) {
  return PageDef(WidgetTypeId::kHorizontalListContainer, {{Property::kListSpacing, spacing}});
}

PageDef Label(TextSource text, PropertyList style) {
  return PageDef(WidgetTypeId::kLabel, std::move(style)).Text(std::move(text));
}

PageDef Area(Colour colour) { return PageDef(WidgetTypeId::kStateImage, theme::Area(colour)); }

PageDef Card() { return PageDef(WidgetTypeId::kStateImage, theme::Card()); }

PageDef Picture(ImageId image, int width, int height) {
  return PageDef(WidgetTypeId::kStateImage, theme::Picture(image, width, height));
}

PageDef Separator() { return PageDef(WidgetTypeId::kSeparator, theme::Separator()); }

PageDef Button(TextSource text, Action action, PropertyList style) {
  return PageDef(WidgetTypeId::kTextButton, std::move(style))
      .Text(std::move(text))
      .OnActivate(std::move(action));
}

PageDef ListBox(std::function<std::vector<std::u16string>()> texts, std::function<void(size_t)> choose) {
  const PageDef list = PageDef(WidgetTypeId::kListBox, theme::ListBox())
                           .Options(std::move(texts))
                           .Shows(ValueType::kOption, [] { return 0; });
  return choose ? list.OnChange([choose = std::move(choose)](const Value& row) { choose(*row.number()); })
                : list;
}

}  // namespace foyer
