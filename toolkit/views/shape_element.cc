/*
 * Paints a rule as one filled rectangle, narrowed to a single pixel for a hairline and given a
 * radial gradient for the fading styles. Changes of style or direction only store the value and
 * ask for a repaint, where OnDraw reads them.
 */
#include "toolkit/views/shape_element.h"

#include "toolkit/graphics/canvas.h"

namespace foyer {
namespace {

// The gradient's centre is where the colour is full. In a width of 200, fading to both ends puts
// it at x = 100 with a radius of 100, so the colour is gone at 0 and 200.
std::optional<RadialGradient> FadeOf(ShapeStyle style, Size size, Colour colour) {
  const auto from = [&](int x, int radius, Colour outer) {
    return RadialGradient{
        .centre = Point{x, size.height / 2}, .radius = float(radius), .inner = colour, .outer = outer};
  };
  switch (style) {
    case ShapeStyle::kFadeToLeft:
      return from(size.width, size.width, kTransparent);
    case ShapeStyle::kFadeToRight:
      return from(0, size.width, WithAlpha(colour, 0));
    case ShapeStyle::kFadeToBothEnds:
      return from(size.width / 2, size.width / 2, kTransparent);
    default:
      return std::nullopt;
  }
}

}  // namespace

CShapeElement::CShapeElement(CView& parent, ShapeStyle style) : CElement(parent), style_(style) {
  view().SetContentChanged(true);
}

void CShapeElement::SetStyle(ShapeStyle style) {
  style_ = style;
  view().SetNeedsRepaint();
}

void CShapeElement::SetVertical(bool vertical) {
  vertical_ = vertical;
  view().SetNeedsRepaint();
}

void CShapeElement::OnDraw(Canvas& canvas) {
  const Size size = view().GetSize();
  const Colour colour = view().GetForegroundColour();
  // Whole pixels: a stroke centred on a pixel's edge would smear over two.
  Rect rule = Rect::Of(size);
  // For a width of 200, left becomes 199.
  if (style_ == ShapeStyle::kHairline && vertical_) rule.left = rule.right - 1;
  if (style_ == ShapeStyle::kHairline && !vertical_) rule.top = rule.bottom - 1;
  canvas.DrawRect(rule, {.colour = colour, .gradient = FadeOf(style_, size, colour)});
}

}  // namespace foyer
