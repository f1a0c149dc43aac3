// An element that paints a rule in its view's foreground colour.
#pragma once

#include "toolkit/views/element.h"

namespace foyer {

enum class ShapeStyle : uint8_t {
  kHairline = 0,  // Along the bottom or right edge.
  kBar = 1,
  kFadeToLeft = 4,
  kFadeToRight = 5,
  kFadeToBothEnds = 6,
};

class CShapeElement : public CElement {
 public:
  explicit CShapeElement(CView& parent, ShapeStyle style = ShapeStyle::kBar);

  void SetStyle(ShapeStyle style);
  void SetVertical(bool vertical);

  void OnDraw(Canvas& canvas) override;

 private:
  ShapeStyle style_;
  bool vertical_ = false;
};

}  // namespace foyer
