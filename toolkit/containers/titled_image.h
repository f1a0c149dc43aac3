// A state image with a short title on it: its value's text.
#pragma once

#include "toolkit/widgets/state_image.h"

namespace foyer {

// The title is centred, unless Property::kTitleX or kTitleY places it.
class CTitledImage : public CStateImage {
 public:
  explicit CTitledImage(CView& parent) : CStateImage(parent), title_(Create<CTextLabel>(base_)) {}

  void SetProperties(const PropertyList& properties) override;
  void SetValue(Value value) override;

  const CTextLabel& title() const { return title_; }

 private:
  Point TitlePosition() const;

  CTextLabel& title_;
};

}  // namespace foyer
