// A label that is one choice of a list.
#pragma once

#include <functional>

#include "toolkit/widgets/label.h"

namespace foyer {

class CListRow : public CLabel {
 public:
  // The room kept free at each side of a list's text.
  static constexpr int kTextInset = 10;

  CListRow(CView& parent, int width);

  // What a click does.
  void SetClickTarget(std::function<void()> target) { click_target_ = std::move(target); }
  // The focused look. A row never has the key focus, so no event travels.
  void SetHighlighted(bool on);
  // The look of the row last chosen, which the focused look covers. Not drawn while `ground` is kTransparent.
  void SetChosenColours(Colour text, Colour ground) { chosen_colours_ = {text, ground}; }
  void SetChosen(bool on);

  void UpdateStateColours() override;

  void SetProperties(const PropertyList& properties) override;
  void Activate() override;
  void OnClick(const PointerEvent& event) override;

 private:
  std::function<void()> click_target_;
  struct {
    Colour text = kTransparent;
    Colour ground = kTransparent;
  } chosen_colours_;
  bool chosen_ = false;
};

}  // namespace foyer
