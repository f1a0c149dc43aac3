// A widget that writes down what reaches it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/views/widget.h"

namespace foyer {

using Calls = std::vector<std::string>;

// Adds "<name> <handler>" to `calls`.
class Probe : public CWidget {
 public:
  // Leaves the widget ready to take the focus. `area` counts from the parent; left out, it gives
  // an empty view at the origin.
  Probe(CView& parent, Calls& calls, std::string name, Rect area = {})
      : CWidget(parent), calls_(calls), name_(std::move(name)) {
    view().SetPosition(area.origin());
    view().SetSize(area.size());
    SetFocusable(true);
    SetState(WidgetState::kNormal);
    RegisterFocus();
  }

  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerUpElsewhere(const PointerEvent&) override { Note("elsewhere"); }
  void OnClick(const PointerEvent&) override { Note("click"); }
  void OnPointerButton3(const PointerEvent&) override { Note("third"); }
  void OnDragMove(const PointerEvent&) override { Note("drag"); }
  void OnHoverEnter(const PointerEvent&) override { Note("hover"); }
  void OnHoverLeave(const PointerEvent&) override { Note("leave"); }
  void OnFocusIn() override { Note("focus"); }
  void OnFocusOut() override { Note("blur"); }
  void OnTimer(uint32_t) override { Note("timer"); }
  void OnAnimationStep(uint32_t, double) override { Note("step"); }
  // The answer is false until a test sets takes_keys, so by default a key is noted but not taken.
  bool OnKey(KeyKind key) override {
    Note("key");
    last_key = key;
    return takes_keys;
  }

  // The hook runs first and may remove this widget. name_ and calls_ are read after it, so this
  // relies on a removed widget staying in memory until its handler returns.
  void Note(const std::string& handler) {
    if (before_handler) before_handler(handler);
    calls_.push_back(name_ + " " + handler);
  }

  std::function<void(const std::string& handler)> before_handler;
  bool takes_keys = false;
  KeyKind last_key = KeyKind::kNone;

 private:
  // Belongs to the test and must outlive the probe.
  Calls& calls_;
  std::string name_;
};

// Reads `area` as left, top, right and bottom edges within the parent. The view lives in the
// parent's tree, so a caller may ignore the result.
inline CView& AddBox(CView& parent, Rect area, Colour colour = kTransparent) {
  CView& view = CView::Create(parent);
  view.SetPosition(area.origin());
  view.SetSize(area.size());
  view.SetBackgroundColour(colour);
  return view;
}

}  // namespace foyer
