// The base of every control and container that a page is made of.
#pragma once

#include "toolkit/runtime/animation.h"
#include "toolkit/runtime/application.h"
#include "toolkit/runtime/focus_manager.h"
#include "toolkit/views/owner_event.h"
#include "toolkit/views/panel.h"
#include "toolkit/views/properties.h"
#include "toolkit/views/widget_style.h"

namespace foyer {

enum class WidgetState : uint8_t { kNormal, kDisabled, kHidden };

enum class ScrollAxis : uint8_t { kVertical, kHorizontal };
// The edge of the target that comes to lie at the same edge of the viewport.
enum class ScrollEdge : uint8_t { kStart, kEnd };

// It is an OwnerContext so that it can own its inner widgets; see OwnInner.
class CWidget : public CPanel, public OwnerContext, public CAnimationListener {
 public:
  explicit CWidget(CView& parent);
  ~CWidget() override;

  CWidget* AsWidget() final { return this; }

  // An override calls this first, then reads its own properties.
  virtual void SetProperties(const PropertyList& properties);
  const PropertyList& properties() const { return properties_; }

  virtual void SetOwnerContext(OwnerContext* context) { owner_context_ = context; }
  OwnerContext* GetOwnerContext() const { return owner_context_; }
  virtual void SetOwnerCallback(OwnerCallback callback) { owner_callback_ = std::move(callback); }

  virtual void SetValueType(ValueType type) { value_type_ = type; }
  virtual void SetValue(Value value) { value_ = std::move(value); }
  virtual void SetBoundData(BoundData data) { bound_data_ = std::move(data); }
  ValueType value_type() const { return value_type_; }
  const Value& value() const { return value_; }
  const BoundData& bound_data() const { return bound_data_; }

  // Shows and enables the view accordingly. An override calls UpdateStateColours afterwards.
  virtual void SetState(WidgetState state);
  WidgetState GetState() const { return state_; }
  bool enabled() const { return state_ == WidgetState::kNormal; }
  virtual void SetFocusable(bool focusable) { view().SetFocusable(focusable); }
  // Enters a focusable widget into the focus chain, or updates its entry.
  virtual void RegisterFocus();

  bool hovered() const { return hovered_; }
  bool focused() const { return focused_; }
  bool focus_highlighted() const { return focus_highlighted_; }
  // Drawn like a disabled widget by the classes that know it, but still usable.
  bool inactive_look() const { return inactive_look_; }
  void SetInactiveLook(bool on) { inactive_look_ = on; }
  // From the state, the hover and the focus; the inactive look and the highlight do not count.
  Look CurrentLook() const;

  // A change shows at the next UpdateStateColours.
  WidgetStyle& style() { return style_; }
  const WidgetStyle& style() const { return style_; }
  virtual void SetNormalImageSource(const ImageSource& source) { style_.image[Look::kNormal] = source; }
  virtual void SetFocusedImageSource(const ImageSource& source) { style_.image[Look::kFocused] = source; }
  virtual void SetHoveredImageSource(const ImageSource& source) { style_.image[Look::kHovered] = source; }
  virtual void SetFont(const uefi::Guid& font) { style_.font = font; }
  // Gives the frame the border and fill of the current look.
  virtual void UpdateStateColours();

  virtual void Activate() {}
  // The view under which a container's children are made; null for any other widget.
  virtual CView* GetContentView() { return nullptr; }

  void OnHoverEnter(const PointerEvent& event) override;
  void OnHoverLeave(const PointerEvent& event) override;
  // Posts the navigation keys upwards as view events.
  bool OnKey(KeyKind key) override;
  void OnFocusIn() override;
  void OnFocusOut() override;
  void OnFocusHighlightChanged() override;
  // Lets kRevealFocus, kFocusGained and kFocusLost climb on, and swallows the rest.
  void OnEvent(ViewEventCode code) override;
  // Moves the content for ScrollIntoView, whose tag is 0.
  void OnAnimationStep(uint32_t tag, double progress) override;

 protected:
  // Whether it has a callback and a context; and whether it is also focusable, as most reports require.
  bool HasOwner() const { return owner_callback_ && owner_context_ && owner_context_ != kNoOwnerContext; }
  bool CanReport() const { return HasOwner() && view().GetFocusable(); }
  bool HasOwnerCallback() const { return static_cast<bool>(owner_callback_); }

  // Calls the callback if there is one, whatever the context. Gives false when the widget has been removed,
  // before or by the call: a removed widget reports nothing. Its members stay valid until the running handler
  // returns.
  bool NotifyOwner(OwnerEventCode code, OwnerPayload payload = {});
  // The same, if CanReport.
  bool Report(OwnerEventCode code, OwnerPayload payload = {});

  // A colour that is not set leaves the one that the frame has.
  void ShowFrameColours(Look look);

  // Makes this widget the owner of one that lies inside it.
  void OwnInner(CWidget& inner, std::function<void(const OwnerEvent&)> handler);

  static const EngineKeyData& GetKeyRecord() { return GetApplication().current_key; }
  static char16_t GetLastKeyChar() { return GetKeyRecord().character; }
  static uefi::ScanCode GetLastKeyScanCode() { return GetKeyRecord().scan_code; }

  // Moves `content` so that `target` lies `margin` inside an edge of `viewport`: in 100 ms, or vertically at
  // once.
  void ScrollIntoView(CView& content, const CView& target, const CView& viewport, int margin, ScrollAxis axis,
                      ScrollEdge edge);
  void ScrollIntoViewNow(CView& content, const CView& target, const CView& viewport, int margin,
                         ScrollEdge edge);
  // For whoever moves the content by other means.
  void StopScrolling() { scroll_animation_.Stop(); }

  bool hovered_ = false;
  bool focused_ = false;
  Value value_;

 private:
  void ApplyProperty(const WidgetProperty& property);
  void TakeImage(Look look);
  void ShowCursor(uint16_t image);

  WidgetState state_ = WidgetState::kNormal;
  bool focus_highlighted_ = false;
  bool inactive_look_ = false;
  ValueType value_type_ = ValueType::kNone;
  BoundData bound_data_;
  OwnerContext* owner_context_ = nullptr;
  OwnerCallback owner_callback_;
  PropertyList properties_;
  WidgetStyle style_;

  CAnimation scroll_animation_;
  WeakRef<CView> scrolled_view_;
  Point scroll_start_;
  Point scroll_end_;
};

}  // namespace foyer
