// How pages are written: as a tree of items, each with a style, a source for what it shows, and handlers.
//
//   Group().At(24, 96).Sized(400, 80).Children({
//       Label(str::kSpeed).Sized(200, 20),
//       Label([] { return FanSpeedText(); }).At(200, 0).Sized(200, 20).Keep(page.speed),
//       Button(str::kApply, ApplyCurve).At(0, 40).DisabledWhen([] { return !CurveEdited(); }),
//   })
//
// Places and sizes are for 1024 x 768. When what an item shows has changed, call RefreshPage on the item or
// on any node above it; showing a page does that too. A handler may show another page or remove its own item.
#pragma once

#include <initializer_list>
#include <string>

#include "frontend/bridge/page_node.h"
#include "platform/uefi/hii.h"
#include "toolkit/widgets/styles.h"

namespace foyer {

using Action = std::function<void()>;

// One of our own strings in the current language, a fixed text, or a function that gives the text.
class TextSource {
 public:
  TextSource() = default;
  TextSource(uefi::StringId id);
  TextSource(std::u16string text);
  TextSource(const char16_t* text);
  template <std::invocable Function>
  TextSource(Function function) : function_(std::move(function)) {}

  explicit operator bool() const { return static_cast<bool>(function_); }
  std::u16string operator()() const { return function_ ? function_() : std::u16string(); }

 private:
  std::function<std::u16string()> function_;
};

// A handle on a node that is being defined: every method changes the node and gives the handle back.
class PageDef {
 public:
  explicit PageDef(WidgetTypeId type, PropertyList style = {});
  operator SharedNode() const { return node_; }
  PageNode& node() const { return *node_; }

  // Place and look

  PageDef At(int x, int y) const;
  PageDef Sized(int width, int height) const;
  PageDef Width(int width) const { return With(Property::kWidth, width); }
  PageDef With(Property id, PropertyValue value) const;
  PageDef With(const PropertyList& properties) const;

  // The tree. Later children are drawn on top and come later in the focus order.

  PageDef Add(const PageDef& child) const;
  PageDef Children(const std::vector<PageDef>& children) const;
  PageDef Keep(NodeRef& reference) const;

  // What it shows

  PageDef Text(TextSource text) const;
  PageDef Shows(ValueType type, std::function<Value()> value) const;
  PageDef Limits(std::function<BoundData()> bound_data) const;
  PageDef Options(std::function<std::vector<std::u16string>()> texts) const;
  PageDef State(std::function<WidgetState()> state) const;
  PageDef HiddenWhen(std::function<bool()> condition) const;
  // While it is hidden and out of sight, what lies inside it has no widgets; they are made anew when it is
  // shown. For a page that is long or seldom seen.
  PageDef GivesBackWidgetsWhenHidden() const;
  // Of a Column: a child more than a screen out of sight keeps its own widget, which holds its place in the
  // list, and gives back those inside it. They are made anew when it comes near. The first and the last
  // screen stay, for Home and End to find what takes the focus, and so does the row with the focus.
  PageDef GivesBackFarRows() const;
  PageDef DisabledWhen(std::function<bool()> condition) const;
  PageDef Focusable(bool focusable = true) const;
  // A button explains itself in the help box while the pointer rests on it.
  PageDef Hint(TextSource text) const;

  // Events

  PageDef On(OwnerEventCode code, EventHandler handler) const;
  PageDef OnActivate(Action action) const;
  // With the new value, the chosen row's index or the new order.
  PageDef OnChange(std::function<void(const Value&)> handler) const;
  // Of a page's root: also the Esc of a list box that has no handler of its own.
  PageDef OnEscape(Action action) const;
  // While the page is shown: each second for its root, and every kRefreshTicks for a group that has those.
  PageDef OnTick(Action action) const;
  // The keys that the widget had no use for; GetApplication().current_key has the details.
  PageDef OnKey(std::function<bool(const OwnerEvent&)> handler) const;

  // For what properties cannot say. Both work in screen pixels.
  PageDef OnBuilt(std::function<void(CWidget&)> configure) const;
  PageDef Arrange(std::function<void(PageNode&)> arrange) const;
  // Presses and hovers go to whatever lies below.
  PageDef PassesPointer() const;

 private:
  SharedNode node_;
};

// The usual items. For any other: PageDef(WidgetTypeId::kLineGraph, theme::LineGraph()).

// Children keep the places they are given.
PageDef Group();
// Children follow one another, and scroll.
PageDef Column(int spacing = 0);
PageDef Strip(int spacing = 0);

PageDef Label(TextSource text, PropertyList style = theme::Label());
PageDef Area(Colour colour);
PageDef Card();
PageDef Picture(ImageId image, int width, int height);
PageDef Separator();
PageDef Button(TextSource text, Action action, PropertyList style = theme::Button());
// While a modal box runs, a choice ends that box instead of calling `choose`; see PopupSelectOne.
PageDef ListBox(std::function<std::vector<std::u16string>()> texts,
                std::function<void(size_t row)> choose = {});

}  // namespace foyer
