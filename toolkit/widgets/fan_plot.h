// The coordinates in which a fan's curve is drawn and edited: x follows the temperature, y the duty.
#pragma once

#include <cmath>
#include <vector>

#include "platform/protocols/fan_chip_program.h"
#include "platform/protocols/fan_curve.h"
#include "toolkit/graphics/colour.h"
#include "toolkit/graphics/geometry.h"
#include "toolkit/graphics/screen_scale.h"

namespace foyer::fan_plot {

inline constexpr Size kDesignSize{495, 246};
inline constexpr int kHottest = 100;  // Degrees at the plot's right end.
inline constexpr Colour kCurveColour = 0xFF1CECFE;

inline int Rounded(double number) { return static_cast<int>(std::lround(number)); }

inline Size PlotSize() { return {ScaleX(kDesignSize.width), ScaleY(kDesignSize.height)}; }

inline int XOfTemperature(int degrees, Size plot = PlotSize()) {
  return Rounded(plot.width * degrees / 100.0);
}
inline int YOfPercent(int percent, Size plot = PlotSize()) {
  return Rounded(plot.height - percent * plot.height / 100.0);
}
inline int TemperatureOfX(int x, Size plot = PlotSize()) { return Rounded(x * 100.0 / plot.width); }
inline int PercentOfY(int y, Size plot = PlotSize()) {
  return Rounded((plot.height - y) * 100.0 / plot.height);
}

// A curve drawn in a plot, back in degrees and duty steps.
inline FanCurve CurveOfPlot(FanCurve curve, Size plot = PlotSize()) {
  for (int32_t& x : curve.temperature) x = TemperatureOfX(x, plot);
  for (int32_t& y : curve.duty) y = DutyOfPercent(PercentOfY(y, plot));
  return curve;
}

// What a fan follows once a curve drawn in a plot is applied (fan_chip::AppliedProgram), in a view whose
// plot lies `inset` in: up from the plot's bottom left corner, then the line of fan_chip::FollowedLine.
inline std::vector<PointF> FollowedOutline(const FanCurve& plotted, FanMode mode, FanType fan,
                                           uint32_t control_type, bool fan_off, Point inset,
                                           Size plot = PlotSize()) {
  const auto program = fan_chip::AppliedProgram(CurveOfPlot(plotted, plot), mode, fan, control_type, fan_off);
  std::vector<PointF> outline{Point{inset.x, inset.y + plot.height}};
  for (const auto [degrees, duty] : fan_chip::FollowedLine(program, kHottest))
    outline.push_back(
        {inset.x + plot.width * degrees / kHottest, inset.y + plot.height - duty * plot.height / kFullDuty});
  return outline;
}

}  // namespace foyer::fan_plot
