// A small chart of one of a fan's curves, or of a series with one sample for each column of pixels.
#pragma once

#include <span>
#include <vector>

#include "toolkit/runtime/timer.h"
#include "toolkit/views/widget.h"
#include "toolkit/widgets/fan_plot.h"

namespace foyer {

class CLineGraph : public CWidget {
 public:
  explicit CLineGraph(CView& parent) : CWidget(parent) {}

  // The owner writes these, the oldest sample first, and then asks the view for a repaint.
  std::span<uint16_t> samples() { return samples_; }
  FanCurveRecord& curves() { return curves_; }
  // Reports kPageNotice every `ticks` ticks for as long as the graph lives.
  void StartRefreshTimer(uint32_t ticks);

  void SetProperties(const PropertyList& properties) override;
  CView* GetContentView() override { return &view(); }
  void OnDraw(Canvas& canvas) override;

 private:
  void DrawCurve(Canvas& canvas);
  void DrawSeries(Canvas& canvas);

  std::vector<uint16_t> samples_;
  GraphSettings settings_;
  FanCurveRecord curves_{};
  Point inset_;
  Colour curve_colour_ = fan_plot::kCurveColour;
  Timer timer_;
};

}  // namespace foyer
