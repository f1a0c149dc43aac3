// The coordinates in which a fan's curve is drawn and edited: x follows the temperature, y the duty.
#pragma once

#include <array>
#include <cmath>

#include "platform/protocols/fan_curve.h"
#include "toolkit/graphics/colour.h"
#include "toolkit/graphics/geometry.h"
#include "toolkit/graphics/screen_scale.h"

namespace foyer::fan_plot {

inline constexpr Size kDesignSize{495, 246};
inline constexpr Colour kCurveColour = 0xFF1CECFE;

inline int Rounded(double number) { return static_cast<int>(std::lround(number)); }

inline Size PlotSize() { return {ScaleX(kDesignSize.width), ScaleY(kDesignSize.height)}; }

inline int XOfTemperature(int degrees, Size plot = PlotSize()) {
  return Rounded(plot.width * degrees / 100.0);
}
inline int YOfPercent(int percent, Size plot = PlotSize()) {
  return Rounded(plot.height - percent * plot.height / 100.0);
}
inline int TemperatureOfX(int x) { return Rounded(x * 100.0 / PlotSize().width); }
inline int PercentOfY(int y) { return Rounded((PlotSize().height - y) * 100.0 / PlotSize().height); }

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
