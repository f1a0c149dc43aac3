// Puts the pictures of a view tree together.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "toolkit/graphics/canvas.h"
#include "toolkit/views/view.h"

namespace foyer {

constexpr uint8_t MultiplyAlpha(uint8_t a, uint8_t b) { return a * b / kOpaqueAlpha; }

// A rectangle on the screen that holds all that the view and its descendants show.
Rect CoveredArea(const CView& view);

// Works in two steps. The tree is flattened into layers, bottom first. Then, from the top, each layer is
// given the parts of the dirty area that no opaque layer above it hides, and only those are drawn.
class Compositor {
 public:
  // `origin` is where the target's corner lies on the screen.
  Compositor(Bitmap& target, Canvas& canvas, Point origin = {})
      : target_(target), canvas_(canvas), origin_(origin) {}

  // Draws the tree over black within `rects`, each pixel once however they overlap. A view that blurs what
  // lies behind it has the whole target drawn; then the result is true.
  bool Composite(CView& root, std::span<const Rect> rects);

 private:
  struct Layer {
    Rect area;
    Colour colour = kTransparent;  // When there is no bitmap.
    const Bitmap* bitmap = nullptr;
    Point bitmap_origin;
    BitmapPaint paint;

    bool opaque() const;
  };

  // `parent_alpha` is the parent's effective alpha.
  void AddView(CView& view, Rect clip, uint8_t parent_alpha);
  void AddUnrotated(CView& view, Rect clip, uint8_t alpha);
  void AddContents(CView& view, Rect clip, uint8_t alpha);
  void AddPicture(const CView& view, Rect clip, uint8_t alpha);
  void AddRotated(CView& view, Rect clip, uint8_t alpha);
  void AddBitmap(const Bitmap& bitmap, Point origin, Rect clip, const BitmapPaint& paint);

  // A new surface for `area` of the screen, with what `add` gives a compositor of its own, whose alphas
  // count below `alpha_top`.
  template <class Add>
  static std::unique_ptr<CSurface> Flatten(Rect area, const CView* alpha_top, Add add);

  void Draw(std::span<const Layer> layers, std::vector<Rect> exposed);

  Bitmap& target_;
  Canvas& canvas_;
  Point origin_;
  // Only the alphas of the views below it count; null is the whole tree.
  const CView* alpha_top_ = nullptr;
  std::vector<Layer> layers_;
  std::vector<size_t> blurs_;  // Each blurs the layers before that index.
  std::vector<std::unique_ptr<CSurface>> rotated_pictures_;
};

}  // namespace foyer
