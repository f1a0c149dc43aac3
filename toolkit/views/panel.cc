/*
 * Draws a framed box around a content view and turns presses on it into a move, a resize or a
 * fling. The content view sits below the panel's own view, and changes of the panel's width and
 * height reach it less the padding. One drag mode, read at both press and release, picks the
 * tracker that is started and then ended.
 */
#include "toolkit/views/panel.h"

#include "toolkit/graphics/canvas.h"

namespace foyer {
namespace {

constexpr Point kDefaultPadding{30, 30};
// The shadow's blur ends this far inside the room that it has.
constexpr int kShadowClearance = 2;

}  // namespace

CPanel::CPanel(CView& parent)
    : CElement(parent),
      content_view_(CView::Create(view())),
      drag_tracker_(&view()),
      resize_tracker_(&view()),
      fling_scroller_(view(), Axes::kBoth) {
  content_view_.SetClipsChildren(true);
  SetPadding(kDefaultPadding);
  view().SetContentChanged(true);
  // Comes last, so that the parent hears of a view whose content view and padding are already in
  // place.
  parent.NotifyEventSink(view());
}

void CPanel::SetPadding(Point padding) {
  padding_ = padding;
  content_view_.SetPosition(padding);
}

void CPanel::OnDraw(Canvas& canvas) {
  // The shadow's room comes off every side, shown or not: with a shadow_size of 10, a 200 x 100
  // view has a 180 x 80 frame.
  const Rect rect = Rect::Of(view().GetSize()).Grown(-frame_.shadow_size);
  const auto draw = [&](Paint paint) {
    paint.anti_alias = true;
    if (AlphaOf(paint.colour) == 0) return;
    if (frame_.corner_radius <= 0) return canvas.DrawRect(rect, paint);
    canvas.DrawRoundRect(rect, frame_.corner_radius, frame_.corner_radius, paint);
  };
  if (view().GetShadowShown()) {
    draw({.colour = frame_.shadow,
          .blur_radius = float(frame_.shadow_size - kShadowClearance),
          .blur_style = BlurStyle::kOuter});
  }
  if (view().GetBorderShown())
    draw({.colour = frame_.border, .style = PaintStyle::kStroke, .stroke_width = float(frame_.border_width)});
  if (view().GetFillShown()) draw({.colour = frame_.fill});
}

void CPanel::OnPointerDown(const PointerEvent& event) {
  switch (drag_) {
    case PanelDrag::kMove:
      view().BringToFront();
      return drag_tracker_.Begin();
    case PanelDrag::kResize:
      return resize_tracker_.Begin();
    case PanelDrag::kFling:
      return fling_scroller_.Press();
    case PanelDrag::kNone:
      return CElement::OnPointerDown(event);
  }
}

void CPanel::OnPointerUp(const PointerEvent& event) {
  switch (drag_) {
    case PanelDrag::kResize:
      return resize_tracker_.End();
    case PanelDrag::kFling:
      return fling_scroller_.Release();
    case PanelDrag::kMove:
      // The tracker has ended before the base class handles the release.
      drag_tracker_.End();
      [[fallthrough]];
    case PanelDrag::kNone:
      return CElement::OnPointerUp(event);
  }
}

// Padding counts on both sides: a width of 300 with a padding of 30 leaves 240.
void CPanel::OnWidthChanged() { content_view_.SetWidth(view().GetWidth() - 2 * padding_.x); }
void CPanel::OnHeightChanged() { content_view_.SetHeight(view().GetHeight() - 2 * padding_.y); }

}  // namespace foyer
