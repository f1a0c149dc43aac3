// A title with an icon, and at its right edge an indicator that appears under the pointer.
#pragma once

#include "toolkit/widgets/button_base.h"

namespace foyer {

// Enter and a plain click on the body do nothing.
class CIconButton : public CButtonBase {
 public:
  // The number that comes with kActivate.
  enum Part : uint32_t {
    kIndicator = 0,  // A click on it, or Delete.
    kBody = 3,       // The third button, or F4.
  };

  explicit CIconButton(CView& parent) : CButtonBase(parent), indicator_(CView::Create(content_view())) {}

  void SetProperties(const PropertyList& properties) override;
  void SetValue(Value value) override;
  void UpdateStateColours() override;
  void Activate() override;

  bool OnKey(KeyKind key) override;
  void OnClick(const PointerEvent& event) override;
  void OnPointerButton3(const PointerEvent& event) override;
  void OnHoverEnter(const PointerEvent& event) override;
  void OnHoverLeave(const PointerEvent& event) override;
  void OnFocusOut() override;

 private:
  bool InIndicatorStrip(const PointerEvent& event) const;
  void ShowIndicator();

  CView& indicator_;
  bool over_indicator_ = false;
};

}  // namespace foyer
