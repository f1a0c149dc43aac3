// The push button. A click or Enter is reported as kActivate; so are the focus and, if asked for, the hover.
#pragma once

#include "toolkit/widgets/button_base.h"

namespace foyer {

class CTextButton : public CButtonBase {
 public:
  explicit CTextButton(CView& parent) : CButtonBase(parent) {}

  // For a button that is bound to no value.
  void SetTitle(std::u16string_view text);

  void SetProperties(const PropertyList& properties) override;
  void SetValue(Value value) override;
  void UpdateStateColours() override;
  void Activate() override;

  bool OnKey(KeyKind key) override { return ActivateOnEnter(key); }
  void OnClick(const PointerEvent& event) override;
  void OnHoverEnter(const PointerEvent& event) override;
  void OnHoverLeave(const PointerEvent& event) override;
  void OnFocusIn() override;
  void OnFocusOut() override;

 private:
  void PlaceBelowIcon(std::u16string_view text);
  void ReportHover(bool entered);
};

}  // namespace foyer
