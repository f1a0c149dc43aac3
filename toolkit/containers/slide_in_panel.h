// A container that slides in from the right when the pointer reaches its top right corner, and out again when
// the pointer leaves it to the left.
#pragma once

#include "toolkit/containers/linear_layout.h"

namespace foyer {

// Once it has closed it is hidden, until its owner shows it again.
class CSlideInPanel : public CWidget {
 public:
  explicit CSlideInPanel(CView& parent);

  bool is_open() const { return open_; }

  void SetProperties(const PropertyList& properties) override;
  CView* GetContentView() override { return &children_; }

  bool OnKey(KeyKind key) override;
  void OnEvent(ViewEventCode code) override;
  void OnHoverEnter(const PointerEvent& event) override;
  void OnHoverLeave(const PointerEvent& event) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;
  void OnAnimationStep(uint32_t tag, double progress) override;
  void OnAnimationEnd(uint32_t tag) override;

 private:
  void Slide(bool open);

  CView& children_;
  CLinearLayout& layout_;
  CAnimation animation_;
  std::optional<Point> home_;  // Where it stood when it first opened.
  bool open_ = false;
};

}  // namespace foyer
