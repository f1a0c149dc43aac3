// Our types as Skia's. For this folder's sources only.
#pragma once

#include "include/core/SkPixmap.h"
#include "include/core/SkPoint.h"
#include "include/core/SkRect.h"
#include "toolkit/graphics/bitmap.h"

namespace foyer {

inline SkPoint ToSkia(PointF point) { return {point.x, point.y}; }
inline SkRect ToSkia(const RectF& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }
inline SkIRect ToSkia(const Rect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

inline SkImageInfo PixelFormat(Size size, SkColorType order = kRGBA_8888_SkColorType, bool opaque = false) {
  return SkImageInfo::Make(size.width, size.height, order,
                           opaque ? kOpaque_SkAlphaType : kPremul_SkAlphaType);
}

inline size_t RowBytes(const Bitmap& bitmap) { return bitmap.width() * Bitmap::kBytesPerPixel; }

// `area` is not empty and lies within the bitmap.
inline SkPixmap PixmapOf(const Bitmap& bitmap, const Rect& area) {
  return {PixelFormat(area.size(), kRGBA_8888_SkColorType, bitmap.opaque()),
          &bitmap.pixels()[size_t(area.top) * bitmap.width() + area.left], RowBytes(bitmap)};
}

}  // namespace foyer
