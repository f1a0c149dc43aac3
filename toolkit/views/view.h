// A node of the render tree: a rectangle with colours, an image, children and perhaps an element.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/support/bytes.h"
#include "platform/uefi/guid.h"
#include "toolkit/graphics/bitmap.h"
#include "toolkit/graphics/colour.h"
#include "toolkit/graphics/geometry.h"
#include "toolkit/views/layout.h"
#include "toolkit/views/ref.h"
#include "toolkit/views/surface.h"
#include "toolkit/views/view_events.h"

namespace foyer {

class CElement;
class CListenerNode;

enum class Alignment : uint8_t { kStart, kCentre, kEnd, kNone };
enum class HitMode : uint8_t { kAnyView, kAcceptingPointer };

class CView final : public RefCounted {
 public:
  // A bare view, as the last child of `parent`, whose foreground colour it takes.
  static CView& Create(CView& parent);
  static Ref<CView> CreateRoot();

  // The tree

  // For `for (CView& child : view.children())`. The loop's body must not unlink the current child.
  struct Children {
    CView* current;

    Children begin() const { return *this; }
    Children end() const { return {nullptr}; }
    CView& operator*() const { return *current; }
    void operator++() { current = current->next_sibling_; }
    bool operator==(const Children&) const = default;
  };
  Children children() const { return {first_child_}; }

  CView* GetParent() const { return parent_; }
  CView* GetFirstChild() const { return first_child_; }
  CView* GetLastChild() const { return last_child_; }
  CView* GetNextSibling() const { return next_sibling_; }
  CView* GetPrevSibling() const { return previous_sibling_; }
  CElement* GetDelegate() const { return delegate_.get(); }
  // The nearest ancestor that has an element.
  CView* GetDelegateAncestor() const;
  // Also true for the view itself.
  bool IsInside(const CView& ancestor) const;
  // Whether it or an ancestor was removed, and only a handler that is still running keeps it alive.
  bool IsRemoved() const;

  // `child` must have no parent.
  void AppendChild(CView& child);
  // Destroys the child's subtree, as soon as none of its handlers is running.
  void RemoveChild(CView& child);
  void Remove();
  // `replacement`, a child added after it, takes its place in the chain and in the layout, and `child` is
  // removed.
  void ReplaceChild(CView& child, CView& replacement);
  void MoveChildToEnd(CView& child);
  void MoveChildToStart(CView& child);
  void BringToFront();
  void SendToBack();

  // Layout

  // Makes the view's layout, which it owns, and arranges.
  template <class Layout, class... Arguments>
  Layout& SetEventSink(Arguments&&... arguments) {
    layout_ = std::make_unique<Layout>(std::forward<Arguments>(arguments)...);
    Arrange();
    return static_cast<Layout&>(*layout_);
  }
  CLayout* GetEventSink() const { return layout_.get(); }
  // Tells the layout about a new child.
  void NotifyEventSink(CView& child);
  // Runs the layout, if there is one.
  void Arrange();
  // Has the layout restore the order of the children, then arranges.
  void Relink();
  void AutoSize();
  void OnChildChanged(bool affects_layout);
  void OnLayoutChanged();

  // Geometry. Setters notify also when the value stays the same.

  int GetX() const { return position_.x; }
  int GetY() const { return position_.y; }
  int GetWidth() const { return size_.width; }
  int GetHeight() const { return size_.height; }
  Size GetSize() const { return size_; }
  int GetAbsoluteX() const { return absolute_.x; }
  int GetAbsoluteY() const { return absolute_.y; }
  int RelativeX(const CView& other) const { return other.absolute_.x - absolute_.x; }
  int RelativeY(const CView& other) const { return other.absolute_.y - absolute_.y; }
  // On the screen.
  Rect GetBounds() const { return Rect::At(absolute_, size_); }

  void SetX(int x);
  void SetY(int y);
  void SetWidth(int width);
  void SetHeight(int height);
  void SetPosition(Point position);  // x, then y.
  void SetSize(Size size);           // Width, then height.

  // The view whose position is the origin of x and y: the parent, unless that names another for its children.
  CView* GetScrollProvider() const;
  void SetScrollProvider(CView* provider);
  CView* GetChildScrollProvider() const { return child_scroll_provider_.get(); }
  void SetChildScrollProvider(CView* provider) { child_scroll_provider_ = provider; }
  void SetNoParentScroll(bool on) { no_parent_scroll_ = on; }

  Alignment GetHAlign() const { return horizontal_alignment_; }
  Alignment GetVAlign() const { return vertical_alignment_; }
  void SetHAlign(Alignment alignment);
  void SetVAlign(Alignment alignment);
  // Margins count at the next alignment.
  int GetHMargin() const { return margin_.x; }
  int GetVMargin() const { return margin_.y; }
  void SetHMargin(int margin) { margin_.x = margin; }
  void SetVMargin(int margin) { margin_.y = margin; }
  void ApplyAlignment();

  bool GetAutoSize() const { return auto_size_; }
  bool GetAutoWidth() const { return auto_width_; }
  bool GetAutoHeight() const { return auto_height_; }
  void SetAutoSize(bool on) { auto_size_ = on; }
  void SetAutoWidth(bool on) { auto_width_ = on; }
  void SetAutoHeight(bool on) { auto_height_ = on; }
  bool GetExcludedFromLayout() const { return excluded_from_layout_; }
  void SetExcludedFromLayout(bool on) { excluded_from_layout_ = on; }

  void SetKeepInside(bool on) { keep_inside_ = on; }
  // The nearest ancestor that clips, else the screen's root view.
  CView* GetClipAncestor() const;
  void KeepInsideClipAncestor();

  // Look

  bool GetVisible() const { return visible_; }
  void SetVisible(bool visible);
  // Whether it and all its ancestors are visible.
  bool IsShown() const;
  bool IsOnScreen() const;
  bool GetClipsChildren() const { return clips_children_; }
  void SetClipsChildren(bool on);

  uint8_t GetAlpha() const { return alpha_; }
  // The alpha that the view is drawn with: its own, times each ancestor's from the nearest up, each product
  // rounded down. Below `top` only the ancestors under `top` count.
  uint8_t GetEffectiveAlpha(const CView* top = nullptr) const;
  void SetAlpha(uint8_t alpha);
  Colour GetBackgroundColour() const { return background_; }
  Colour GetForegroundColour() const { return foreground_; }
  void SetBackgroundColour(Colour colour);
  void SetForegroundColour(Colour colour);

  // The parts of a panel's frame.
  bool GetShadowShown() const { return shadow_shown_; }
  bool GetBorderShown() const { return border_shown_; }
  bool GetFillShown() const { return fill_shown_; }
  void SetShadowShown(bool on) { SetContentFlag(shadow_shown_, on); }
  void SetBorderShown(bool on) { SetContentFlag(border_shown_, on); }
  void SetFillShown(bool on) { SetContentFlag(fill_shown_, on); }

  // While it is shown, the image is stretched over the view. Setting one neither shows it nor resizes the
  // view.
  const Image& GetImage() const { return image_; }
  Size GetImageSize() const { return image_ ? image_->size() : Size{}; }
  void SetImage(Image image);
  void SetImageById(const uefi::Guid& package, uint16_t id);
  void SetImageByPath(std::string_view path);
  void SetImageFromPixels(ByteSpan pixels, const uefi::Guid& key);
  bool GetImageShown() const { return image_shown_; }
  void SetImageShown(bool on) { SetContentFlag(image_shown_, on); }

  // Clockwise, about a pivot in the view's own coordinates.
  int GetRotation() const { return rotation_; }
  Point GetPivot() const { return pivot_; }
  void SetRotation(int degrees);
  void SetPivotX(int x);
  void SetPivotY(int y);
  void SetScale(float scale);
  // Widens the view's dirty rectangle; 0 is off.
  int GetOuterMargin() const { return outer_margin_; }
  void SetOuterMargin(int margin);
  void SetColorMatrix(const ColourMatrix& matrix);
  void SetUseColorMatrix(bool on);
  void SetBlurBehind(bool on);
  // A promise that the view's own content covers it wholly.
  void SetOpaque(bool on) { opaque_ = on; }

  // Painting

  // Only a view with this flag has content of its own. Colours, images and frame parts set it.
  bool GetContentChanged() const { return has_content_; }
  void SetContentChanged(bool on) {
    has_content_ = on;
    MarkForPaint();
  }
  bool GetNeedsRepaint() const { return needs_repaint_; }
  // Has the content rendered again in the next pass.
  void SetNeedsRepaint();
  void ContentChanged();
  // Has the view's area composited again in the next pass.
  void Invalidate();

  // Renders the stale content of the subtree, for the Compositor to put together. Visits only the views that
  // MarkForPaint reached since they were last painted.
  void Paint();
  // Has the next Paint visit this view, and so its ancestors; or every view of the subtree.
  void MarkForPaint();
  void MarkSubtreeForPaint();

  // A surface holds only the part of the view that is drawn on. A plain colour or an unscaled image needs
  // none.
  const CSurface* GetSurface() const { return picture_.surface.get(); }
  // A surface of the view's whole size, to be written to directly.
  std::span<uint32_t> GetPixels();
  // Repaints draw over what the surface holds.
  void SetKeepSurface(bool on) { keep_surface_ = on; }
  void DropSurfaces();
  // Drops the surfaces of the subtree when it is true.
  bool IsOffscreen();
  // Keeps the whole subtree as one bitmap.
  void SetUseSubtreeCache(bool on);
  void ClearSubtreeCache() { subtree_cache_valid_ = false; }

  // Events. Each of these keeps the view and its ancestors alive while the element's handler runs.

  void DispatchEvent(ViewEventCode code);
  // To the view itself, then depth first to its subtree.
  void BroadcastEvent(ViewEventCode code);
  // To GetDelegateAncestor only.
  void PostEventUp(ViewEventCode code);
  bool OnKey(KeyKind key);
  void OnFocusIn();
  void OnFocusOut();
  void OnTimer(uint32_t id);

  // Without an element these go to the parent,
  void OnPointerDown(const PointerEvent& event);
  void OnPointerUp(const PointerEvent& event);
  void OnPointerUpElsewhere(const PointerEvent& event);
  void OnHover(const PointerEvent& event);
  void OnHoverLeave(const PointerEvent& event);
  // and these nowhere.
  void OnClick(const PointerEvent& event);
  void OnPointerButton3(const PointerEvent& event);
  void OnDragMove(const PointerEvent& event);

  // Runs `reaction` once at the end of each pass in which this view had one of the `changes`, for as long as
  // both this view and `owner` live. `owner` is the view of the element that the reaction works on.
  CListenerNode& AddListener(CView& owner, ViewChanges changes, std::function<void()> reaction);
  void RemoveListener(const CListenerNode& listener);
  void NotifyListeners(ViewChanges changes);

  bool GetAcceptsPointer() const { return accepts_pointer_; }
  void SetAcceptsPointer(bool on) { accepts_pointer_ = on; }
  bool ContainsPoint(Point on_screen) const { return GetBounds().Contains(on_screen); }
  CView* HitTest(Point on_screen, HitMode mode);

  uint32_t GetId() const { return id_; }
  void SetId(uint32_t id) { id_ = id; }
  CView* FindById(uint32_t id);

  // Focus

  bool GetFocusable() const { return focusable_; }
  void SetFocusable(bool on) { focusable_ = on; }
  bool GetEnabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }
  // While it has the focus, keys go to the next view of the focus chain.
  bool GetForwardKeys() const { return forward_keys_; }
  void SetForwardKeys(bool on) { forward_keys_ = on; }

  // The descendant that holds, or last held, the focus.
  CView* GetFocusTarget() const;
  void SetFocusTarget(CView* target);
  // The first view that can take the focus, from `start` (which may be null) through its later or earlier
  // siblings, looking inside each.
  static CView* FindNextFocusable(CView* start);
  static CView* FindPrevFocusable(CView* start);

  bool GetFocusRoot() const { return focus_root_; }
  void SetFocusRoot(bool on) { focus_root_ = on; }
  CView* GetFocusedChild() const { return focused_child_.get(); }
  bool GetFocusHighlight() const { return focus_highlight_; }
  void SetFocusHighlight(bool on) { focus_highlight_ = on; }
  // For a focus root: moves the highlight to the end of the chain of focus targets.
  void UpdateFocusedChild();

 private:
  friend class CElement;
  friend class Compositor;
  friend class LayoutHold;

  struct Listener {
    ViewChanges changes;
    std::shared_ptr<CListenerNode> node;
  };

  CView();
  ~CView() override;

  void SetDelegate(CElement* element);
  void Link(CView& child, CView* before);
  void Unlink(CView& child);
  void Detach(CView& child);
  void MoveChildBefore(CView& child, CView* before);

  void Move(Point position, ViewChanges change, void (CElement::*tell)());
  void Resize(Size size, ViewChanges change, void (CElement::*tell)());
  Point AbsolutePositionOf(Point position) const;
  void UpdateAbsolutePositions();
  void Settle();
  void FitToChildren();

  void SetContentFlag(bool& flag, bool on);
  template <class T>
  void SetCompositing(T& field, T value);
  // Children may reach beyond their parent.
  void InvalidateSubtree();
  void InvalidateArea(Rect on_screen);

  void Render();
  Rect MeasureDrawing();
  // True when it had to make a new one.
  bool EnsureSurface(Rect area);
  Rect PictureArea() const;
  void DropPicture();

  CView* parent_ = nullptr;
  CView* first_child_ = nullptr;
  CView* last_child_ = nullptr;
  CView* next_sibling_ = nullptr;
  CView* previous_sibling_ = nullptr;
  Point position_;
  Point absolute_;
  Size size_;

  std::unique_ptr<CElement> delegate_;
  std::unique_ptr<CLayout> layout_;
  std::vector<Listener> listeners_;
  WeakRef<CView> scroll_provider_;  // Null stands for the parent.
  WeakRef<CView> child_scroll_provider_;
  WeakRef<CView> focus_target_;
  WeakRef<CView> focused_child_;

  Image image_;
  Picture picture_;
  std::unique_ptr<CSurface> subtree_cache_;
  std::unique_ptr<ColourMatrix> colour_matrix_;

  uint32_t id_ = 0;
  Colour background_ = kTransparent;
  Colour foreground_ = kTransparent;
  Point margin_;
  Point pivot_;
  int rotation_ = 0;
  int outer_margin_ = 0;
  int layout_holds_ = 0;
  float scale_ = 1.0f;
  uint8_t alpha_ = kOpaqueAlpha;
  Alignment horizontal_alignment_ = Alignment::kNone;
  Alignment vertical_alignment_ = Alignment::kNone;

  bool visible_ = true;
  bool removed_ = false;
  bool clips_children_ = false;
  bool no_parent_scroll_ = false;
  bool auto_size_ = false;
  bool auto_width_ = false;
  bool auto_height_ = false;
  bool excluded_from_layout_ = false;
  bool keep_inside_ = false;
  bool wants_arranging_ = false;
  bool wants_fitting_ = false;
  bool fitting_ = false;

  bool shadow_shown_ = false;
  bool border_shown_ = true;
  bool fill_shown_ = true;
  bool image_shown_ = false;
  bool use_colour_matrix_ = false;
  bool blur_behind_ = false;
  bool opaque_ = false;
  bool has_content_ = false;
  bool needs_repaint_ = false;
  bool may_hold_pixels_ = false;  // It or a descendant.
  bool paint_visit_ = true;       // Something in the subtree may have changed since it was painted.
  bool keep_surface_ = false;
  bool use_subtree_cache_ = false;
  bool subtree_cache_valid_ = false;

  bool accepts_pointer_ = false;
  bool focusable_ = false;
  bool enabled_ = false;
  bool forward_keys_ = false;
  bool focus_root_ = false;
  bool focus_highlight_ = false;
};

// Null also for a view that is removed but not yet destroyed.
inline CView* LiveView(const WeakRef<CView>& view) {
  return view && !view->IsRemoved() ? view.get() : nullptr;
}

// Keeps a view, its ancestors and their elements alive for a scope, whatever is removed meanwhile. Every
// dispatch has one. Make your own only where you call out from somewhere else and go on afterwards.
class KeepAlive {
 public:
  explicit KeepAlive(CView& view);
  ~KeepAlive();
  KeepAlive(const KeepAlive&) = delete;
  KeepAlive& operator=(const KeepAlive&) = delete;

 private:
  size_t first_;
};

// Puts off a view's own arranging and auto-sizing until the end of a scope. Hold one while you add, change,
// hide or remove many children, so that the cost is linear in their number.
class LayoutHold {
 public:
  // Null holds nothing.
  explicit LayoutHold(CView* view);
  ~LayoutHold();
  LayoutHold(const LayoutHold&) = delete;
  LayoutHold& operator=(const LayoutHold&) = delete;

 private:
  WeakRef<CView> view_;
};

}  // namespace foyer
