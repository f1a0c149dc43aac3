#include "toolkit/views/widget.h"

#include "images/toolkit.h"
#include "toolkit/runtime/screen_manager.h"

namespace foyer {
namespace {

constexpr PanelFrame kBareFrame{
    .fill = kTransparent, .border = kTransparent, .corner_radius = 0, .shadow_size = 3};
constexpr AnimationTiming kScrollTiming{.duration = 100, .easing = EaseInCubic};

// How far content must move for its `target` to lie `margin` inside an edge of the viewport.
Point ShiftToEdge(const CView& target, const CView& viewport, int margin, ScrollEdge edge) {
  const Rect room = viewport.GetBounds().Grown(-margin);
  const Rect bounds = target.GetBounds();
  if (edge == ScrollEdge::kStart) return room.origin() - bounds.origin();
  return {room.right - bounds.right, room.bottom - bounds.bottom};
}

void SetStateOfChildren(CView* parent, WidgetState state) {
  if (!parent) return;
  for (CView& child : parent->children()) {
    CWidget* widget = child.GetDelegate() ? child.GetDelegate()->AsWidget() : nullptr;
    if (widget && widget->GetState() != WidgetState::kHidden) widget->SetState(state);
  }
}

}  // namespace

CWidget::CWidget(CView& parent) : CPanel(parent), scroll_animation_(view(), *this, kScrollTiming) {
  SetPadding({});
  frame() = kBareFrame;
  view().SetAcceptsPointer(true);
  view().SetFillShown(false);
  view().SetBorderShown(false);
}

CWidget::~CWidget() {
  if (hovered_) ShowCursor(img::kArrowCursor);  // No leave event will come.
}

void CWidget::SetProperties(const PropertyList& properties) {
  properties_ = properties;
  style_.Read(properties);
  properties.Read(Property::kBorderColour, frame().border);
  properties.Read(Property::kFillColour, frame().fill);
  properties.Read(Property::kCornerRadius, frame().corner_radius);
  properties.Read(Property::kBorderWidth, frame().border_width);
  properties.Read(Property::kFrameInset, frame().shadow_size);
  for (const WidgetProperty& property : properties) ApplyProperty(property);
}

void CWidget::ApplyProperty(const WidgetProperty& property) {
  using enum Property;
  CView& own = view();
  const int number = property.value.As<int>().value_or(0);
  // clang-format off
  switch (property.id) {
    case kX: return own.SetX(number);
    case kY: return own.SetY(number);
    case kWidth: return own.SetWidth(number);
    case kHeight: return own.SetHeight(number);
    case kTextColour: return own.SetForegroundColour(number);
    case kBackground: return own.SetBackgroundColour(number);
    case kAlpha: return own.SetAlpha(number);
    case kAutoHeight: return own.SetAutoHeight(number);
    case kAutoWidth: return own.SetAutoWidth(number);
    case kAutoSize: return own.SetAutoSize(number);
    case kExcludedFromLayout: return own.SetExcludedFromLayout(number);
    case kFocusable: return own.SetFocusable(number);
    case kFocusRoot: return own.SetFocusRoot(number);
    case kForwardKeys: return own.SetForwardKeys(number);
    case kFillShown: return own.SetFillShown(number);
    case kBorderShown: return own.SetBorderShown(number);
    case kShadowShown: return own.SetShadowShown(number);
    case kMarginX:
      own.SetHMargin(number);
      content_view().SetHMargin(number);
      return content_view().SetX(number);
    case kMarginY:
      own.SetVMargin(number);
      content_view().SetVMargin(number);
      return content_view().SetY(number);
    case kImage: case kImagePackage: case kImageFile:
      return TakeImage(Look::kNormal);
    case kFocusedImage: case kFocusedImagePackage: case kFocusedImageFile:
      return TakeImage(Look::kFocused);
    case kHoveredImage: case kHoveredImagePackage: case kHoveredImageFile:
      return TakeImage(Look::kHovered);
    case kHoveredFocusedImage: case kHoveredFocusedImagePackage: case kHoveredFocusedImageFile:
      return TakeImage(Look::kHoveredFocused);
    default: return;
  }
  // clang-format on
}

void CWidget::TakeImage(Look look) {
  if (!style_.image[look]) return;
  view().SetImage(style_.image[look].Load());
  view().SetImageShown(true);
}

void CWidget::SetState(WidgetState state) {
  const bool disabled = state == WidgetState::kDisabled;
  const bool look_changes = disabled != (state_ == WidgetState::kDisabled);
  state_ = state;
  view().SetVisible(state != WidgetState::kHidden);
  view().SetEnabled(enabled());

  // A field with a disabled frame goes grey as a whole, with what it holds: a list with its rows.
  if (!look_changes || !properties_.Has(Property::kDisabledFillColour)) return;
  ShowFrameColours(disabled ? Look::kDisabled : Look::kNormal);
  SetStateOfChildren(GetContentView(), disabled ? WidgetState::kDisabled : WidgetState::kNormal);
}

void CWidget::RegisterFocus() {
  if (view().GetFocusable()) BroadcastFocusable(view(), enabled());
}

Look CWidget::CurrentLook() const {
  if (state_ == WidgetState::kDisabled) return Look::kDisabled;
  if (hovered_) return focused_ ? Look::kHoveredFocused : Look::kHovered;
  return focused_ ? Look::kFocused : Look::kNormal;
}

void CWidget::UpdateStateColours() { ShowFrameColours(CurrentLook()); }

void CWidget::ShowFrameColours(Look look) {
  const auto take = [&](Colour& shown, Colour wanted) {
    if (wanted != kTransparent && std::exchange(shown, wanted) != wanted) view().SetNeedsRepaint();
  };
  take(frame().border, style_.border[look]);
  take(frame().fill, style_.fill[look]);
}

void CWidget::OnHoverEnter(const PointerEvent&) {
  if (std::exchange(hovered_, true)) return;
  view().PostEventUp(ViewEventCode::kHoverEntered);
  ShowCursor(img::kHandCursor);
}

void CWidget::OnHoverLeave(const PointerEvent&) {
  hovered_ = false;
  view().PostEventUp(ViewEventCode::kHoverLeft);
  ShowCursor(img::kArrowCursor);
}

void CWidget::ShowCursor(uint16_t image) {
  CView* cursor = GetScreenManager().cursor_view.get();
  if (cursor && CanReport()) cursor->SetImageById(ImagePackageGuid, image);
}

bool CWidget::OnKey(KeyKind key) {
  const std::optional<ViewEventCode> code = NavigationEventOf(key);
  if (code) view().PostEventUp(*code);
  return code.has_value();
}

void CWidget::OnFocusIn() {
  focused_ = true;
  CurrentFocusedView = &view();
  view().PostEventUp(ViewEventCode::kFocusGained);
}

void CWidget::OnFocusOut() {
  focused_ = false;
  view().PostEventUp(ViewEventCode::kFocusLost);
}

void CWidget::OnFocusHighlightChanged() { focus_highlighted_ = view().GetFocusHighlight(); }

void CWidget::OnEvent(ViewEventCode code) {
  using enum ViewEventCode;
  if (code == kRevealFocus || code == kFocusGained || code == kFocusLost) view().PostEventUp(code);
}

bool CWidget::NotifyOwner(OwnerEventCode code, OwnerPayload payload) {
  if (view().IsRemoved()) return false;
  if (!owner_callback_) return true;
  const KeepAlive keep(view());
  const OwnerCallback callback = owner_callback_;  // It may replace itself.
  callback(owner_context_, {code, std::move(payload)});
  return !view().IsRemoved();
}

bool CWidget::Report(OwnerEventCode code, OwnerPayload payload) {
  return CanReport() ? NotifyOwner(code, std::move(payload)) : !view().IsRemoved();
}

void CWidget::OwnInner(CWidget& inner, std::function<void(const OwnerEvent&)> handler) {
  inner.SetOwnerContext(this);
  inner.SetOwnerCallback(
      [handler = std::move(handler)](OwnerContext*, const OwnerEvent& event) { handler(event); });
}

void CWidget::ScrollIntoView(CView& content, const CView& target, const CView& viewport, int margin,
                             ScrollAxis axis, ScrollEdge edge) {
  const Point shift = ShiftToEdge(target, viewport, margin, edge);
  scrolled_view_ = &content;
  scroll_start_ = {content.GetX(), content.GetY()};
  scroll_end_ = scroll_start_ + (axis == ScrollAxis::kVertical ? Point{0, shift.y} : Point{shift.x, 0});
  scroll_animation_.Start();
}

void CWidget::ScrollIntoViewNow(CView& content, const CView& target, const CView& viewport, int margin,
                                ScrollEdge edge) {
  StopScrolling();
  content.SetY(content.GetY() + ShiftToEdge(target, viewport, margin, edge).y);
}

void CWidget::OnAnimationStep(uint32_t, double progress) {
  if (scrolled_view_) scrolled_view_->SetPosition(Interpolate(scroll_start_, scroll_end_, progress));
}

}  // namespace foyer
