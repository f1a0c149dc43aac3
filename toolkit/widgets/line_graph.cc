/*
 * Draws either a fan curve or a series of samples, as settings_.curve_mode says at each repaint.
 * SetProperties sizes the sample buffer and copies the curve record, and the owner may then
 * overwrite both in place. A refresh timer does no drawing itself; it only notifies the owner.
 */
#include "toolkit/widgets/line_graph.h"

#include "images/widgets.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/images/image_cache.h"

namespace foyer {

void CLineGraph::SetProperties(const PropertyList& properties) {
  CWidget::SetProperties(properties);
  // A width clears the series to zeros, one for each column, and a negative one leaves it empty.
  // Spans taken from samples() before this are no longer valid.
  if (const auto width = properties.Get(Property::kWidth)) samples_.assign(std::max(*width, 0), 0);
  if (const auto* curves = properties.Get<const FanCurveRecord*>(Property::kFanCurves).value_or(nullptr))
    curves_ = *curves;
  properties.Read(Property::kPlotInsetX, inset_.x);
  properties.Read(Property::kPlotInsetY, inset_.y);
  properties.Read(Property::kCurveColour, curve_colour_);
  properties.Read(Property::kGraphSettings, settings_);
  view().SetNeedsRepaint();
}

void CLineGraph::StartRefreshTimer(uint32_t ticks) {
  timer_.Start(view(), ticks, [this] { NotifyOwner(OwnerEventCode::kPageNotice); });
}

void CLineGraph::OnDraw(Canvas& canvas) {
  CWidget::OnDraw(canvas);
  settings_.curve_mode ? DrawCurve(canvas) : DrawSeries(canvas);
}

void CLineGraph::DrawCurve(Canvas& canvas) {
  const FanCurve* curve = curves_.CurveOf(curves_.mode);
  if (!curve) return;
  // As the fan page draws it: what the fan follows.
  const Size plot{view().GetWidth() - 2 * inset_.x, view().GetHeight() - 2 * inset_.y};
  canvas.DrawPolyline(fan_plot::FollowedOutline(*curve, curves_.mode, curves_.fan_type, curves_.control_type,
                                                curves_.fan_off, inset_, plot),
                      {.colour = curve_colour_, .anti_alias = true});
}

void CLineGraph::DrawSeries(Canvas& canvas) {
  constexpr Colour kLineColour = 0x77FFFFFF;
  // Guards the division below, and the last column, which would be -1 without samples.
  if (settings_.sample_maximum == 0 || samples_.empty()) return;
  const int height = view().GetHeight();
  const int count = samples_.size();
  // The outline starts and ends on the bottom edge, so that the area under the samples is closed.
  std::vector<PointF> area{Point{0, height}};
  // At a height of 40 and a maximum of 100, a sample of 25 lies at y = 30, and one of 100 at the
  // top.
  for (int x = 0; x < count; ++x)
    area.push_back(Point{x, height - height * samples_[x] / settings_.sample_maximum});
  area.push_back(Point{count - 1, height});

  if (const Image fill = GetImageById(style().image[Look::kNormal].package, img::kGraphFill)) {
    // The saved state ends with this block, so the clip does not cut into the line drawn after it.
    const auto saved = canvas.Save();
    canvas.ClipPolygon(area);
    canvas.DrawBitmapStretched(*fill, Rect::Of(view().GetSize()));
  }
  // Leaves out the two bottom corners: of the five points for three samples, the middle three are
  // joined.
  canvas.DrawPolyline(std::span(area).subspan(1, count), {.colour = kLineColour, .anti_alias = true});
}

}  // namespace foyer
