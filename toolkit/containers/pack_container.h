// A container whose children are packed, and that lights up while one of them has the focus or the pointer.
#pragma once

#include "toolkit/containers/pack_layout.h"
#include "toolkit/views/widget.h"

namespace foyer {

// The focus entering is reported as kNavigation, and its leaving as kNavigation with a number.
class CPackContainer : public CWidget {
 public:
  explicit CPackContainer(CView& parent);

  void SetProperties(const PropertyList& properties) override;
  CView* GetContentView() override { return &pack_; }

  bool OnKey(KeyKind) override { return false; }
  void OnEvent(ViewEventCode code) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  void FitToChildren();
  bool MovesFocus(ViewEventCode code) const;
  void LightUp(Colour colour);
  void Darken();

  CView& highlight_;
  CView& pack_;
  CPackLayout& layout_;
  PackMode mode_ = PackMode::kPassKeys;
  bool focused_within_ = false;
};

}  // namespace foyer
