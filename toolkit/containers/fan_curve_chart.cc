/*
 * Shows the curve that a fan follows and lets the manual one be edited. The positions of the point
 * views are the live manual curve, and record_ holds the saved one; saving copies the first into
 * the second, restoring goes the other way. Drags and keys both just move a point view, and the
 * layout's listener then corrects it. Either way the chart sets modified before it notifies the
 * owner, so the owner's handler already sees the change.
 */
#include "toolkit/containers/fan_curve_chart.h"

#include "toolkit/runtime/desktop.h"
#include "toolkit/text/text_box.h"
#include "toolkit/widgets/theme.h"

namespace foyer {
namespace {

constexpr Colour kSavedColour = 0xFFCCCCCC;
constexpr Colour kLiveColour = 0xFFFF0000;
// The ring is 30 pixels across, which leaves 4.5 on either side of the point.
constexpr int kChosenRingRadius = 15;  // Around a point of 21 pixels.
constexpr int kChosenRingWidth = 2;

constexpr Paint Stroke(Colour colour) { return {.colour = colour, .stroke_width = 2, .anti_alias = true}; }

}  // namespace

// The layout is attached to points_, so points_ has to be declared, and thereby initialised,
// before layout_.
CFanCurveChart::CFanCurveChart(CView& parent)
    : CWidget(parent),
      points_(CView::Create(content_view())),
      layout_(points_.SetEventSink<CFanChartLayout>()) {
  SetClassId(&kClassId);
}

void CFanCurveChart::SetProperties(const PropertyList& properties) {
  CWidget::SetProperties(properties);
  // The record is copied, so later edits and saves do not reach the caller's. Without one, the
  // present record stays.
  if (const auto* record = properties.Get<const FanCurveRecord*>(Property::kFanCurves).value_or(nullptr)) {
    record_ = *record;
    fan_off = record_.fan_off;
    control_type = record_.control_type;
  }
  properties.Read(Property::kPlotInsetX, inset_.x);
  properties.Read(Property::kPlotInsetY, inset_.y);
  view().SetNeedsRepaint();
}

// Can hold fewer than kPoints while children are still being added, so callers that index it must
// check its size first.
std::span<CView* const> CFanCurveChart::PointViews() const {
  return layout_.items().first(std::min(layout_.items().size(), FanCurve::kPoints));
}

void CFanCurveChart::SetMode(FanMode mode) {
  mode_ = mode;
  // Has to be set before the loop, because ShowsPoint reads it.
  layout_.edit_enabled = mode == FanMode::kManual;
  const auto points = layout_.items();
  for (size_t i = 0; i < points.size(); ++i) points[i]->SetVisible(ShowsPoint(i));
  view().SetNeedsRepaint();
}

bool CFanCurveChart::ShowsPoint(size_t index) const {
  const size_t count = layout_.items().size();
  // With five points this shows 1, 2 and 3. Adding to the index instead of subtracting from the
  // count keeps an empty list from wrapping around.
  return layout_.edit_enabled && index > 0 && index + 1 < count;
}

// The fields receive the views' x and y, not degrees and percents. Points that do not exist yet
// stay at zero.
FanCurve CFanCurveChart::GetPoints() const {
  FanCurve curve{};
  for (size_t i = 0; const CView* point : PointViews()) {
    curve.temperature[i] = point->GetX();
    curve.duty[i++] = point->GetY();
  }
  return curve;
}

void CFanCurveChart::SetPoints(const FanCurve& curve) {
  const auto points = PointViews();
  for (size_t i = 0; i < points.size(); ++i) points[i]->SetPosition({curve.temperature[i], curve.duty[i]});
  view().SetNeedsRepaint();
}

void CFanCurveChart::SavePoints() {
  record_.manual = GetPoints();
  record_.fan_off = fan_off;
  record_.control_type = control_type;
  // The points are stored in any mode, but outside manual mode the flag stays as it was.
  if (mode_ == FanMode::kManual) modified = false;
  view().SetNeedsRepaint();
}

void CFanCurveChart::RestorePoints() {
  if (mode_ != FanMode::kManual) return;
  SetPoints(record_.manual);
  // Saving again records the points as they now lie and clears modified. fan_off and control_type
  // are not rolled back; their present values go into the record.
  SavePoints();
}

void CFanCurveChart::OnDraw(Canvas& canvas) {
  CWidget::OnDraw(canvas);
  if (PointViews().empty()) return;
  if (mode_ == FanMode::kManual) {
    // The saved curve goes underneath, so it shows just where the live one departs from it.
    canvas.DrawPolyline(FollowedOutline(record_.manual), Stroke(kSavedColour));
    canvas.DrawPolyline(Line(), Stroke(kLiveColour));
    if (focused() && KeysEdit()) DrawChosenRing(canvas);
  } else if (record_.CurveOf(mode_)) {
    canvas.DrawPolyline(Line(), Stroke(fan_plot::kCurveColour));
  }
}

std::vector<PointF> CFanCurveChart::Line() const {
  if (mode_ == FanMode::kManual) return FollowedOutline(GetPoints());
  const FanCurve* curve = record_.CurveOf(mode_);
  return curve ? FollowedOutline(*curve) : std::vector<PointF>{};
}

// The saved and the live curve both use the chart's present fan_off and control_type, so changing
// these alters both outlines, even before a save.
std::vector<PointF> CFanCurveChart::FollowedOutline(const FanCurve& curve) const {
  return fan_plot::FollowedOutline(curve, mode_, record_.fan_type, control_type, fan_off, inset_);
}

// Marks the point that the keys move, while the chart has the focus.
void CFanCurveChart::DrawChosenRing(Canvas& canvas) const {
  // Needs chosen_ to be a valid index, which the KeysEdit test in OnDraw ensures.
  const CView& point = *PointViews()[chosen_];
  // Subtracting the chart's own position gives canvas coordinates. A point 21 wide at 340, in a
  // chart at 100, has its centre at 240 + 10 = 250, and the ring starts at 235.
  const Point centre = Point{point.GetAbsoluteX() - view().GetAbsoluteX() + point.GetWidth() / 2,
                             point.GetAbsoluteY() - view().GetAbsoluteY() + point.GetHeight() / 2};
  const RectF ring = Rect::At(centre - Point{kChosenRingRadius, kChosenRingRadius},
                              {2 * kChosenRingRadius, 2 * kChosenRingRadius});
  canvas.DrawRoundRect(ring, kChosenRingRadius, kChosenRingRadius,
                       {.colour = theme::kAccent,
                        .style = PaintStyle::kStroke,
                        .stroke_width = kChosenRingWidth,
                        .anti_alias = true});
}

void CFanCurveChart::OnPointerUp(const PointerEvent&) {
  view().SetNeedsRepaint();
  HideTooltip();
  modified = true;
  if (HasOwner()) NotifyOwner(OwnerEventCode::kActivate);
}

void CFanCurveChart::HideTooltip() {
  // Otherwise a later move of that point would bring the tooltip back.
  layout_.moved_by_keys = nullptr;
  if (const CDesktop* desktop = GetDesktopObject()) {
    desktop->help_box().view().SetVisible(false);
    desktop->help_box().view().SendToBack();
  }
}

bool CFanCurveChart::KeysEdit() const {
  return layout_.edit_enabled && PointViews().size() == FanCurve::kPoints;
}

// Other keys go on to the page, which moves the focus with them.
bool CFanCurveChart::OnKey(KeyKind key) {
  if (!KeysEdit()) return false;
  switch (key) {
    case KeyKind::kEnter:
    case KeyKind::kSpace:
      // Cycles through the inner points: 1 gives 2, 2 gives 3, and 3 gives 1 + 3 % 3 = 1.
      chosen_ = kFirstInnerPoint + (chosen_ + 1 - kFirstInnerPoint) % kInnerPoints;
      view().SetNeedsRepaint();
      HideTooltip();
      return true;
    case KeyKind::kLeft:
      // The arrows count as handled even when the corrections leave the point where it was, so the
      // focus does not jump away at a limit.
      return MoveChosenPoint({-1, 0}), true;
    case KeyKind::kRight:
      return MoveChosenPoint({1, 0}), true;
    case KeyKind::kUp:
      return MoveChosenPoint({0, 1}), true;
    case KeyKind::kDown:
      return MoveChosenPoint({0, -1}), true;
    default:
      return false;
  }
}

// By a degree (x) or a percent of duty (y), through the same corrections as a drag.
void CFanCurveChart::MoveChosenPoint(Point step) {
  CView& point = *PointViews()[chosen_];
  point.BringToFront();  // The layout corrects the last child, and shows its tooltip once it has.
  // Set before the move, because the layout's listener looks at it to decide on the tooltip.
  layout_.moved_by_keys = &point;
  point.SetPosition({fan_plot::XOfTemperature(fan_plot::TemperatureOfX(point.GetX()) + step.x),
                     fan_plot::YOfPercent(fan_plot::PercentOfY(point.GetY()) + step.y)});
  view().SetNeedsRepaint();
  modified = true;
  if (HasOwner()) NotifyOwner(OwnerEventCode::kActivate);
}

void CFanCurveChart::OnFocusIn() {
  CWidget::OnFocusIn();
  view().SetNeedsRepaint();
}

void CFanCurveChart::OnFocusOut() {
  CWidget::OnFocusOut();
  HideTooltip();
  // Drawing depends on the focus, so this takes the ring away.
  view().SetNeedsRepaint();
}

void CFanCurveChart::OnWidthChanged() {
  CWidget::OnWidthChanged();
  points_.SetWidth(content_view().GetWidth());
}

// The height of points_ is also the lower limit for a dragged point, so it has to follow the
// content view.
void CFanCurveChart::OnHeightChanged() {
  CWidget::OnHeightChanged();
  points_.SetHeight(content_view().GetHeight());
}

}  // namespace foyer
