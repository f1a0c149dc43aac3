// A round gauge for the values 0 to 900: a dial, a scale, two needles and the value as text.
#pragma once

#include <array>

#include "toolkit/widgets/control.h"

namespace foyer {

class CScaleGauge : public CWidget {
 public:
  explicit CScaleGauge(CView& parent);

  void SetProperties(const PropertyList& properties) override;
  void SetValue(Value value) override;
  CView* GetContentView() override { return &view(); }
  void OnDraw(Canvas& canvas) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  void DrawNumber(Canvas& canvas, float number, int baseline) const;

  std::array<CView*, 2> needles_;
  CTextLabel& label_;
  // Clockwise from the right, in degrees.
  int start_angle_ = 0;
  int end_angle_ = 0;
};

}  // namespace foyer
