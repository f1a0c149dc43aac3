// Between a fan's curves and the pixels in which the charts draw them.
#pragma once

#include "platform/protocols/fan_curve.h"
#include "toolkit/widgets/fan_plot.h"

namespace foyer {

inline FanCurve FanCurveToGraph(FanCurve curve, Size plot = fan_plot::PlotSize()) {
  for (int32_t& temperature : curve.temperature) temperature = fan_plot::XOfTemperature(temperature, plot);
  for (int32_t& duty : curve.duty) duty = fan_plot::YOfPercent(PercentOfDuty(duty), plot);
  return curve;
}

inline FanCurve FanCurveFromGraph(const FanCurve& curve) { return fan_plot::CurveOfPlot(curve); }

inline FanCurveRecord RecordToGraph(FanCurveRecord record, Size plot = fan_plot::PlotSize()) {
  for (FanCurve* curve :
       {&record.standard, &record.turbo, &record.silent, &record.full_speed, &record.manual})
    *curve = FanCurveToGraph(*curve, plot);
  return record;
}

}  // namespace foyer
