// Holds the pixels of the on-screen keyboard, in a frame by which the user can drag it.
#pragma once

#include "platform/protocols/on_screen_keyboard.h"
#include "toolkit/text/text_label.h"
#include "toolkit/views/widget.h"

namespace foyer {

class COskSurfaceWidget : public CWidget {
 public:
  COskSurfaceWidget(CView& parent, OnScreenKeyboardProtocol& keyboard);

  // Each first moves to where the driver says the keyboard is. Redraw has the driver render all of it;
  // Refresh takes a whole frame that the driver has drawn.
  void Redraw();
  void Refresh(ByteSpan pixels);

  bool pressed() const { return pressed_; }
  bool dragging() const { return pressed_ && over_frame_; }

  // The view that shows the keyboard's pixels.
  CView* GetContentView() override { return &keys_; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnHoverEnter(const PointerEvent&) override {}
  void OnHoverLeave(const PointerEvent&) override {}

 private:
  void FollowDriver();
  void ShowPixels(ByteSpan pixels);

  OnScreenKeyboardProtocol& keyboard_;
  CView& keys_;
  CTextLabel& title_;  // In the bar above the keys, by which it is dragged.
  bool pressed_ = false;
  bool over_frame_ = false;
};

}  // namespace foyer
