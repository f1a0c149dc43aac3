#include "toolkit/graphics/canvas.h"

#include <vector>

#include "include/core/SkBlurTypes.h"
#include "include/core/SkCanvas.h"
#include "include/core/SkColorFilter.h"
#include "include/core/SkGraphics.h"
#include "include/core/SkImage.h"
#include "include/core/SkMaskFilter.h"
#include "include/core/SkPath.h"
#include "include/core/SkRRect.h"
#include "include/core/SkRegion.h"
#include "include/effects/SkGradient.h"
#include "platform/library_call.h"
#include "toolkit/graphics/skia_types.h"
#include "toolkit/graphics/strike.h"

namespace foyer {
namespace {

static_assert(int(PaintStyle::kStrokeAndFill) == SkPaint::kStrokeAndFill_Style);
static_assert(int(BlurStyle::kOuter) == kOuter_SkBlurStyle && int(BlurStyle::kInner) == kInner_SkBlurStyle);

// Paints with nothing to set up.
struct Unpainted {};

SkPaint ToSkiaPaint(Unpainted) { return {}; }

SkPaint ToSkiaPaint(const Paint& paint) {
  SkPaint result;
  result.setColor(paint.colour);
  result.setStyle(static_cast<SkPaint::Style>(paint.style));
  result.setStrokeWidth(paint.stroke_width);
  result.setAntiAlias(paint.anti_alias);
  if (paint.blur_radius > 0) {
    const float sigma = 0.57735f * paint.blur_radius + 0.5f;
    result.setMaskFilter(SkMaskFilter::MakeBlur(static_cast<SkBlurStyle>(paint.blur_style), sigma));
  }
  if (const auto& gradient = paint.gradient; gradient && gradient->radius > 0) {
    const SkColor4f colours[] = {SkColor4f::FromColor(gradient->inner),
                                 SkColor4f::FromColor(gradient->outer)};
    result.setShader(SkShaders::RadialGradient(ToSkia(gradient->centre), gradient->radius,
                                               SkGradient({colours, SkTileMode::kClamp}, {})));
  }
  return result;
}

SkPaint ToSkiaPaint(const BitmapPaint& paint) {
  SkPaint result;
  result.setAlpha(paint.alpha);
  if (paint.colour_matrix) {
    ColourMatrix matrix = *paint.colour_matrix;
    for (size_t offset = 4; offset < matrix.size(); offset += 5)
      matrix[offset] /= 255;  // Skia's are in 0..1.
    result.setColorFilter(SkColorFilters::Matrix(matrix.data()));
  }
  return result;
}

std::vector<SkPoint> ToSkiaPoints(std::span<const PointF> points) {
  std::vector<SkPoint> result;
  result.reserve(points.size());
  for (PointF point : points) result.push_back(ToSkia(point));
  return result;
}

RectF BoundsOf(std::span<const PointF> points) {
  RectF bounds{points[0].x, points[0].y, points[0].x, points[0].y};
  for (PointF point : points) {
    bounds = {std::min(bounds.left, point.x), std::min(bounds.top, point.y), std::max(bounds.right, point.x),
              std::max(bounds.bottom, point.y)};
  }
  return bounds;
}

Paint WithStyle(Paint paint, PaintStyle style) {
  paint.style = style;
  return paint;
}

// Shares the bitmap's pixels.
sk_sp<SkImage> ImageOf(const Bitmap& bitmap, const Rect& area) {
  return SkImages::RasterFromPixmap(PixmapOf(bitmap, area), nullptr, nullptr);
}

}  // namespace

Canvas::Canvas(Bitmap& target) {
  LibraryCall call;
  SkGraphics::Init();  // Picks the fastest blitters that this processor runs. Only the first call does
                       // anything.
  if (!target.empty())
    canvas_ =
        SkCanvas::MakeRasterDirect(PixelFormat(target.size()), target.pixels().data(), RowBytes(target));
  if (!canvas_) canvas_ = std::make_unique<SkCanvas>();
}

Canvas::Canvas(Size size) : measuring_(true) {
  LibraryCall call;
  canvas_ = std::make_unique<SkCanvas>(size.width, size.height);
}

Canvas::~Canvas() {
  LibraryCall call;
  canvas_.reset();
}

Canvas::SavedState::SavedState(Canvas& canvas) : canvas_(canvas) {
  LibraryCall call;
  canvas_.canvas_->save();
}

Canvas::SavedState::~SavedState() {
  LibraryCall call;
  canvas_.canvas_->restore();
}

void Canvas::Translate(PointF by) {
  LibraryCall call;
  canvas_->translate(by.x, by.y);
}

void Canvas::Scale(float factor) {
  LibraryCall call;
  canvas_->scale(factor, factor);
}

void Canvas::Rotate(float degrees, PointF pivot) {
  LibraryCall call;
  canvas_->rotate(degrees, pivot.x, pivot.y);
}

void Canvas::ClipRect(const Rect& rect) {
  LibraryCall call;
  canvas_->clipIRect(rect.empty() ? SkIRect::MakeEmpty() : ToSkia(rect));
}

void Canvas::ClipPolygon(std::span<const PointF> corners) {
  LibraryCall call;
  canvas_->clipPath(SkPath::Polygon(ToSkiaPoints(corners), true));
}

void Canvas::ClipToPixels(std::span<const Rect> rects) {
  LibraryCall call;
  SkRegion region;
  for (const Rect& rect : rects) region.op(ToSkia(rect), SkRegion::kUnion_Op);
  canvas_->clipRegion(region);
}

template <class PaintKind, class Draw>
void Canvas::DrawWithin(const RectF& bounds, const PaintKind& paint, Draw draw) {
  LibraryCall call;
  const SkPaint skia_paint = ToSkiaPaint(paint);
  if (!measuring_) return draw(skia_paint);

  SkIRect touched = canvas_->getDeviceClipBounds();
  if constexpr (!std::is_same_v<PaintKind, Unpainted>) {
    SkRect storage;
    const SkRect widened = skia_paint.computeFastBounds(ToSkia(bounds).makeSorted(), &storage);
    SkIRect box = canvas_->getTotalMatrix().mapRect(widened).roundOut();
    if (skia_paint.getStyle() != SkPaint::kFill_Style) box.outset(1, 1);  // A hairline ignores the scale.
    if (!touched.intersect(box)) return;
  }
  ink_ = ink_.Union({touched.fLeft, touched.fTop, touched.fRight, touched.fBottom});
}

void Canvas::Clear(Colour colour) {
  DrawWithin({}, Unpainted{}, [&](const SkPaint&) { canvas_->clear(colour); });
}

void Canvas::Fill(Colour colour) {
  DrawWithin({}, Unpainted{}, [&](const SkPaint&) { canvas_->drawColor(colour); });
}

void Canvas::DrawLine(PointF from, PointF to, const Paint& paint) {
  const PointF ends[] = {from, to};
  DrawPolyline(ends, paint);
}

void Canvas::DrawPolyline(std::span<const PointF> points, const Paint& paint) {
  if (points.size() < 2) return;
  DrawWithin(BoundsOf(points), WithStyle(paint, PaintStyle::kStroke), [&](const SkPaint& skia_paint) {
    canvas_->drawPoints(SkCanvas::kPolygon_PointMode, ToSkiaPoints(points), skia_paint);
  });
}

void Canvas::DrawRect(const RectF& rect, const Paint& paint) {
  DrawWithin(rect, paint, [&](const SkPaint& skia_paint) { canvas_->drawRect(ToSkia(rect), skia_paint); });
}

void Canvas::DrawRoundRect(const RectF& rect, float radius_x, float radius_y, const Paint& paint) {
  DrawWithin(rect, paint, [&](const SkPaint& skia_paint) {
    const SkRRect shape = SkRRect::MakeRectXY(ToSkia(rect), radius_x, radius_y);
    // Skia's shortcut for blurred round rectangles fills the inside of an outer blur, which must stay clear.
    const bool outer_blur = paint.blur_radius > 0 && paint.blur_style == BlurStyle::kOuter;
    if (outer_blur) {
      canvas_->save();
      canvas_->clipRRect(shape, SkClipOp::kDifference, paint.anti_alias);
    }
    canvas_->drawRRect(shape, skia_paint);
    if (outer_blur) canvas_->restore();
  });
}

void Canvas::DrawBitmap(const Bitmap& bitmap, const Rect& source, Point to, const BitmapPaint& paint) {
  const Rect part = source.Intersection(bitmap.bounds());
  if (part.empty()) return;
  to = to + part.origin() - source.origin();
  DrawWithin(Rect::At(to, part.size()), paint, [&](const SkPaint& skia_paint) {
    const bool as_it_is = canvas_->getTotalMatrix().isTranslate();
    const SkSamplingOptions sampling(as_it_is ? SkFilterMode::kNearest : SkFilterMode::kLinear);
    canvas_->drawImage(ImageOf(bitmap, part), to.x, to.y, sampling, &skia_paint);
  });
}

void Canvas::DrawBitmapStretched(const Bitmap& bitmap, const Rect& to, const BitmapPaint& paint) {
  if (bitmap.empty() || to.empty()) return;
  if (to.size() == bitmap.size()) return DrawBitmap(bitmap, to.origin(), paint);
  DrawWithin(to, paint, [&](const SkPaint& skia_paint) {
    canvas_->drawImageRect(ImageOf(bitmap, bitmap.bounds()), ToSkia(RectF(to)),
                           SkSamplingOptions(SkFilterMode::kLinear), &skia_paint);
  });
}

int Canvas::DrawText(std::u16string_view text, PointF origin, const Font& font, const Paint& paint) {
  if (!font.strike_) return 0;
  std::vector<SkGlyphID> glyphs;
  std::vector<SkPoint> positions;
  glyphs.reserve(text.size());
  positions.reserve(text.size());
  int width = 0;
  Rect ink;
  while (!text.empty()) {
    const Font::Strike::Glyph& glyph = font.strike_->Find(TakeCharacter(text));
    if (!glyph.ink.empty()) {
      glyphs.push_back(glyph.id);
      positions.push_back({float(width), 0});
      ink = ink.Union(glyph.ink.Moved({width, 0}));
    }
    width += glyph.advance;
  }
  if (glyphs.empty()) return width;

  // Glyphs snap to whole pixels, and are shaped anew on a scaled canvas.
  const Rect bounds = ink.Moved({int(origin.x), int(origin.y)}).Grown(2);
  DrawWithin(bounds, WithStyle(paint, PaintStyle::kFill), [&](const SkPaint& skia_paint) {
    canvas_->drawGlyphs(glyphs, positions, ToSkia(origin), font.strike_->font, skia_paint);
  });
  return width;
}

}  // namespace foyer
