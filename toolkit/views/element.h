// Behaviour attached to a view: the base of labels, scrollers and widgets.
#pragma once

#include <concepts>
#include <string_view>

#include "toolkit/views/view.h"

namespace foyer {

class Canvas;
class CPanel;
class CWidget;

// Tells element classes apart by its address: `static constexpr ClassId kClassId{u"CPageContainer"};`
struct ClassId {
  std::u16string_view name;
};

class CElement {
 public:
  virtual ~CElement() = default;
  CElement(const CElement&) = delete;
  CElement& operator=(const CElement&) = delete;

  CView& view() const { return view_; }
  CView* GetView() const { return &view_; }
  RefCounted& lifetime() { return view_; }

  // Draws over the view's background and image, in the view's own coordinates. It may be called more than
  // once for one repaint, and must draw the same each time.
  virtual void OnDraw(Canvas&) {}

  // These pass the event to the parent view.
  virtual void OnPointerDown(const PointerEvent& event);
  virtual void OnPointerUp(const PointerEvent& event);
  virtual void OnPointerUpElsewhere(const PointerEvent& event);
  virtual void OnClick(const PointerEvent& event);
  virtual void OnPointerButton3(const PointerEvent& event);
  virtual void OnHoverEnter(const PointerEvent& event);  // On every move over the view.
  virtual void OnHoverLeave(const PointerEvent& event);

  virtual void OnDragMove(const PointerEvent&) {}
  // False offers the key to the ancestors.
  virtual bool OnKey(KeyKind) { return false; }
  virtual void OnFocusIn() {}
  virtual void OnFocusOut() {}
  virtual void OnFocusHighlightChanged() {}
  virtual void OnXChanged() {}
  virtual void OnYChanged() {}
  virtual void OnWidthChanged() {}
  virtual void OnHeightChanged() {}
  virtual void OnTimer(uint32_t /*id*/) {}
  virtual void OnEvent(ViewEventCode) {}

  virtual CPanel* AsPanel() { return nullptr; }
  virtual CWidget* AsWidget() { return nullptr; }

  const ClassId* GetClassId() const { return class_id_; }
  bool IsClass(const ClassId* id) const { return id && id == class_id_; }
  // Null unless the class id is exactly T::kClassId.
  template <class T>
  T* As() {
    return IsClass(&T::kClassId) ? static_cast<T*>(this) : nullptr;
  }

 protected:
  // Makes the element's view as the last child of `parent`. The parent's layout is not told; see
  // CView::NotifyEventSink. An element is destroyed before the children of its view.
  explicit CElement(CView& parent) : view_(CView::Create(parent)) { view_.SetDelegate(this); }

  void SetClassId(const ClassId* id) { class_id_ = id; }

  // What OnHoverEnter and OnHoverLeave do here, for a subclass whose parent class stops the pointer.
  void PassHoverEnterUp(const PointerEvent& event);
  void PassHoverLeaveUp(const PointerEvent& event);

 private:
  void PassUp(void (CView::*handler)(const PointerEvent&), const PointerEvent& event);

  CView& view_;
  const ClassId* class_id_ = nullptr;
};

// The way to make an element. Its view owns it, and `parent` owns that; `element.view().Remove()` ends both.
template <std::derived_from<CElement> T, class... Arguments>
T& Create(CView& parent, Arguments&&... arguments) {
  return *new T(parent, std::forward<Arguments>(arguments)...);
}

}  // namespace foyer
