// The coordinates in which a fan's curve is drawn and edited: x follows the temperature, y the duty.
#pragma once

#include <array>

#include "platform/protocols/fan_curve.h"
#include "toolkit/graphics/colour.h"
#include "toolkit/graphics/geometry.h"

namespace foyer::fan_plot {

inline constexpr Size kSize{495, 246};
inline constexpr Colour kCurveColour = 0xFF1CECFE;

constexpr int Rounded(double number) { return static_cast<int>(number + 0.5); }

constexpr int XOfTemperature(int degrees) { return Rounded(kSize.width * degrees / 100.0); }
constexpr int TemperatureOfX(int x) { return Rounded(x * 100.0 / kSize.width); }
// A duty is 0-255.
constexpr int YOfDuty(int duty) {
  return Rounded(kSize.height - Rounded(duty * 100 / 255.0) * kSize.height / 100.0);
}
constexpr int PercentOfY(int y) { return Rounded((kSize.height - y) * 100.0 / kSize.height); }

// The line of a curve in a view of `size`: up from the plot's bottom left corner, through the curve's points,
// and level to the right edge.
constexpr std::array<PointF, FanCurve::kPoints + 3> Outline(const FanCurve& curve, Size size, Point inset) {
  std::array<PointF, FanCurve::kPoints + 3> line{Point{inset.x, size.height - inset.y},
                                                 inset + Point{0, curve.duty.front()}};
  for (size_t i = 0; i < FanCurve::kPoints; ++i)
    line[i + 2] = inset + Point{curve.temperature[i], curve.duty[i]};
  line.back() = Point{size.width - inset.x, inset.y + curve.duty.back()};
  return line;
}

}  // namespace foyer::fan_plot
