/*
 * Keeps a fan curve valid while its points are moved by pointer or keys. A listener on the
 * children reports a change of position. The handler takes the front child as the moved point,
 * corrects its x and y, then pushes visible neighbours along so that the duty never falls. Points
 * are looked up through items_, whose order is that of the curve, because a press changes the
 * order of the children. y grows downward, so a larger y means a lower duty.
 */
#include "toolkit/containers/fan_chart_layout.h"

#include <algorithm>

#include "engine/forms/hii_strings.h"
#include "platform/support/wide_format.h"
#include "strings/widgets.h"
#include "toolkit/containers/axis.h"
#include "toolkit/runtime/desktop.h"
#include "toolkit/text/text_box.h"
#include "toolkit/widgets/fan_plot.h"

namespace foyer {
namespace {

using fan_plot::TemperatureOfX;
using fan_plot::XOfTemperature;

constexpr int kDegreesApart = 5;

// Compares the facing edges in degrees rather than pixels, so edges that come out at the same
// temperature already touch.
bool Touch(const CView& left, const CView& right) {
  return TemperatureOfX(right.GetX()) <= TemperatureOfX(left.GetX() + left.GetWidth());
}

int XBeside(const CView& point, int degrees) {
  return XOfTemperature(TemperatureOfX(point.GetX()) + degrees);
}

}  // namespace

// Leaves the box as it was when there is too little room. The height needed is the offset plus the
// box: 32 + 25 = 57.
void ShowFanPointTooltip(const CView& point, Point anchor) {
  constexpr Point kRoomNeeded{115, 57};
  constexpr Point kBelowPointer{0, 32};
  constexpr Size kTooltipSize{140, 25};
  const CDesktop* desktop = GetDesktopObject();
  if (!desktop || !Rect::Of(desktop->screen_size()).Contains(anchor + kRoomNeeded)) return;

  CTextBox& box = desktop->help_box();
  box.view().SetPosition(anchor + kBelowPointer);
  box.view().SetSize(kTooltipSize);
  box.view().SetVisible(true);
  box.view().BringToFront();
  box.SetText(WideFormat(EngineText(str::kFanPointTooltip), TemperatureOfX(point.GetX()),
                         fan_plot::PercentOfY(point.GetY())));
}

// Points stay hidden until the chart's mode shows the inner ones. The listener also hears moves
// that this layout makes itself, which settled_ has to absorb.
void CFanChartLayout::OnChildAdded(CView& view, CView& child) {
  ItemLayout::OnChildAdded(view, child);
  child.SetExcludedFromLayout(true);
  child.SetVisible(false);
  child.AddListener(view, kXChanged | kYChanged, [this, &view] { OnPointMoved(view); });
}

// A child is added while its widget is still being made, so only now can that be told to follow the pointer.
void CFanChartLayout::Arrange(CView&) {
  for (CView* point : items_) {
    if (CWidget* widget = point->GetDelegate()->AsWidget()) widget->SetDrag(PanelDrag::kMove);
  }
}

void CFanChartLayout::OnPointMoved(CView& owner) {
  // The corrections look up neighbours by index, so they wait until all points exist.
  if (!edit_enabled || items_.size() != FanCurve::kPoints) return;
  CView& point = *owner.GetLastChild();  // The press brought it to the front.
  const size_t index = std::ranges::find(items_, &point) - items_.begin();
  if (index < items_.size() && point.GetVisible() && settled_ != std::pair(index, PositionOf(point))) {
    point.SetPosition({CorrectedX(index), CorrectedY(index, owner)});
    settled_ = {index, PositionOf(point)};
    // Reads the point's y back from its view, so it must follow the correction.
    CarryNeighbours(index);
  }
  if (CView* chart = owner.GetDelegateAncestor()) chart->SetNeedsRepaint();
  CWidget* widget = point.GetDelegate() ? point.GetDelegate()->AsWidget() : nullptr;
  if (widget && widget->drag_tracker().active()) {
    ShowFanPointTooltip(point, GetApplication().pointer);
  } else if (moved_by_keys == &point) {
    ShowFanPointTooltip(point, {point.GetAbsoluteX(), point.GetAbsoluteY()});
  }
}

// An inner point may reach an outer one, but keeps its distance from another inner one.
int CFanChartLayout::CorrectedX(size_t index) const {
  const CView& point = *items_[index];
  const size_t last = items_.size() - 1;
  if (index == 0 || index == last) return point.GetX();
  const CView& left = *items_[index - 1];
  const CView& right = *items_[index + 1];
  if (index == 1 && point.GetX() < left.GetX()) return XBeside(left, 0);
  // With the left neighbour at 50 degrees the point goes to 55. The left side is tested first, so
  // it wins when both neighbours touch.
  if (index > 1 && Touch(left, point)) return XBeside(left, kDegreesApart);
  if (index + 1 < last && Touch(point, right)) return XBeside(right, -kDegreesApart);
  if (index + 1 == last && point.GetX() > right.GetX()) return XBeside(right, 0);
  return point.GetX();
}

// Keeps the point inside the chart. Hidden end points cannot be pushed along, so they act as
// limits instead: with the first at y 200 and the last at y 20, a drag to 230 stops at 200 and one
// to 5 stops at 20.
int CFanChartLayout::CorrectedY(size_t index, const CView& owner) const {
  const CView& point = *items_[index];
  const CView& first = *items_.front();
  const CView& last = *items_.back();
  int y = std::max(std::min(point.GetY(), owner.GetHeight() - point.GetHeight()), 0);
  if (!first.GetVisible()) y = std::min(y, first.GetY());
  if (!last.GetVisible()) y = std::max(y, last.GetY());
  return y;
}

// Dragging a point down to y 130 takes a left neighbour at 120 down with it; dragging it up to 60
// lifts a right neighbour at 80. Each loop stops at the first neighbour that is hidden or already
// in order, as those beyond it were in order before.
void CFanChartLayout::CarryNeighbours(size_t index) {
  const int y = items_[index]->GetY();
  for (size_t i = index; i > 0 && items_[i - 1]->GetVisible() && items_[i - 1]->GetY() < y; --i)
    items_[i - 1]->SetY(y);
  for (size_t i = index + 1; i < items_.size() && items_[i]->GetVisible() && items_[i]->GetY() > y; ++i)
    items_[i]->SetY(y);
}

}  // namespace foyer
