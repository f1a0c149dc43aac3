// A picture that is checked or not. It reports kActivate, and leaves it to the owner to check it.
#pragma once

#include "toolkit/widgets/layered_image.h"

namespace foyer {

class CImageCheckButton : public CLayeredImage {
 public:
  explicit CImageCheckButton(CView& parent) : CLayeredImage(parent) {}

  bool checked() const { return checked_; }
  void SetChecked(bool checked);

  void UpdateStateColours() override;
  void Activate() override;
  bool OnKey(KeyKind key) override { return ActivateOnEnter(key); }
  void OnClick(const PointerEvent& event) override;

 private:
  ImageSource Picture(Look slot) const;

  bool checked_ = false;
};

}  // namespace foyer
