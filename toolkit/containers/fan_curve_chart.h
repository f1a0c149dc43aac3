// Draws a fan's curve. Its five children are the points of the manual curve, of which three can be dragged.
#pragma once

#include "toolkit/containers/fan_chart_layout.h"
#include "toolkit/views/widget.h"
#include "toolkit/widgets/fan_plot.h"

namespace foyer {

// Every curve here is in the coordinates of fan_plot.h. The end of a drag is reported as kActivate.
// With the focus, the keys edit the manual curve as the pointer does: Enter chooses the next inner point,
// which a ring marks, and the arrows move it by a degree or a percent of duty, each move reported as
// kActivate.
class CFanCurveChart : public CWidget {
 public:
  static constexpr ClassId kClassId{u"CFanCurveChart"};

  explicit CFanCurveChart(CView& parent);

  FanMode mode() const { return mode_; }
  // The points show only in manual mode.
  void SetMode(FanMode mode);
  // Whether the point of that index is shown: the inner ones, in manual mode. An owner that sets the points'
  // states asks this, so that a state never shows a point that the mode hides.
  bool ShowsPoint(size_t index) const;
  // Its manual curve is the one that was last saved.
  FanCurveRecord& record() { return record_; }

  FanCurve GetPoints() const;
  // The line of the fan's curve, as the chart draws it on top: what the fan follows once the curve of the
  // mode, or in manual mode the points as they lie, is applied.
  std::vector<PointF> Line() const;
  void SetPoints(const FanCurve& curve);
  void SavePoints();
  // In manual mode: moves the points back to where they were saved.
  void RestorePoints();

  void SetProperties(const PropertyList& properties) override;
  CView* GetContentView() override { return &points_; }

  void OnDraw(Canvas& canvas) override;
  bool OnKey(KeyKind key) override;
  void OnFocusIn() override;
  void OnFocusOut() override;
  void OnEvent(ViewEventCode code) override { view().PostEventUp(code); }
  void OnPointerUp(const PointerEvent& event) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

  // These two start as the record's, and go back into it when the points are saved.
  bool fan_off = false;
  uint32_t control_type = 0;
  bool modified = false;  // Since the points were saved.

 private:
  std::span<CView* const> PointViews() const;
  std::vector<PointF> FollowedOutline(const FanCurve& curve) const;
  bool KeysEdit() const;
  void DrawChosenRing(Canvas& canvas) const;
  void MoveChosenPoint(Point step);
  void HideTooltip();

  CView& points_;
  CFanChartLayout& layout_;
  FanCurveRecord record_{};
  FanMode mode_ = FanMode::kManual;
  Point inset_;
  size_t chosen_ = kFirstInnerPoint;  // Of PointViews(), the one that the keys move.

  static constexpr size_t kFirstInnerPoint = 1;
  static constexpr size_t kInnerPoints = FanCurve::kPoints - 2;
};

}  // namespace foyer
