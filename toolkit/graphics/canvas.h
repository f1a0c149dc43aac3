// Draws into a bitmap. This folder is the only one that sees Skia.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "toolkit/graphics/bitmap.h"
#include "toolkit/graphics/font.h"
#include "toolkit/graphics/paint.h"

class SkCanvas;

namespace foyer {

// Making a canvas allocates a kilobyte or two, so keep one only for a bitmap that is drawn into every frame.
class Canvas {
 public:
  // The target's pixels must outlive the canvas. Drawing into a bitmap without pixels does nothing.
  explicit Canvas(Bitmap& target);
  ~Canvas();

  // A canvas without pixels, which only finds out where drawing would leave marks.
  static Canvas Measuring(Size size) { return Canvas(size); }
  // For such a canvas: a box around every pixel touched so far.
  Rect ink() const { return ink_; }

  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Puts the transformation and the clip back when it goes out of scope.
  class [[nodiscard]] SavedState {
   public:
    explicit SavedState(Canvas& canvas);
    ~SavedState();
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

   private:
    Canvas& canvas_;
  };
  SavedState Save() { return SavedState(*this); }

  void Translate(PointF by);
  void Scale(float factor);
  // Clockwise.
  void Rotate(float degrees, PointF pivot);

  // Each narrows the clip.
  void ClipRect(const Rect& rect);
  void ClipPolygon(std::span<const PointF> corners);
  // To the union of `rects`, which are in the target's own pixels, whatever the transformation.
  void ClipToPixels(std::span<const Rect> rects);

  // Within the clip: Clear replaces the pixels, Fill blends over them.
  void Clear(Colour colour = kTransparent);
  void Fill(Colour colour);

  void DrawLine(PointF from, PointF to, const Paint& paint);
  void DrawPolyline(std::span<const PointF> points, const Paint& paint);
  void DrawRect(const RectF& rect, const Paint& paint);
  void DrawRoundRect(const RectF& rect, float radius_x, float radius_y, const Paint& paint);

  // Pixel for pixel: the part `source` of the bitmap, with its top left corner at `to`.
  void DrawBitmap(const Bitmap& bitmap, const Rect& source, Point to, const BitmapPaint& paint = {});
  void DrawBitmap(const Bitmap& bitmap, Point to, const BitmapPaint& paint = {}) {
    DrawBitmap(bitmap, bitmap.bounds(), to, paint);
  }
  // The whole bitmap, stretched over `to`.
  void DrawBitmapStretched(const Bitmap& bitmap, const Rect& to, const BitmapPaint& paint = {});

  // One run of glyphs, from the left end of its baseline. Returns its width.
  int DrawText(std::u16string_view text, PointF origin, const Font& font, const Paint& paint);

 private:
  explicit Canvas(Size size);

  // Calls `draw` with the Skia paint, or on a measuring canvas adds `bounds`, widened by the paint, to the
  // ink.
  template <class PaintKind, class Draw>
  void DrawWithin(const RectF& bounds, const PaintKind& paint, Draw draw);

  std::unique_ptr<SkCanvas> canvas_;
  bool measuring_ = false;
  Rect ink_;
};

}  // namespace foyer
