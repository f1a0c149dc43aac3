// How a shape, a text or a bitmap is put on a canvas.
#pragma once

#include <optional>

#include "toolkit/graphics/colour.h"
#include "toolkit/graphics/geometry.h"

namespace foyer {

enum class PaintStyle : uint8_t { kFill, kStroke, kStrokeAndFill };

enum class BlurStyle : uint8_t {
  kNormal,  // Fuzzy inside and outside.
  kSolid,   // Solid inside, fuzzy outside.
  kOuter,   // Nothing inside, fuzzy outside.
  kInner,   // Fuzzy inside, nothing outside.
};

// Beyond the radius the outer colour goes on. A radius of 0 or less means no gradient.
struct RadialGradient {
  PointF centre;
  float radius = 0;
  Colour inner = kTransparent;
  Colour outer = kTransparent;
};

struct Paint {
  Colour colour = kBlack;
  PaintStyle style = PaintStyle::kFill;  // Lines are always stroked, and text is always filled.
  float stroke_width = 0;                // 0 is a hairline.
  bool anti_alias = false;               // Text always is.
  float blur_radius = 0;                 // 0 is no blur.
  BlurStyle blur_style = BlurStyle::kNormal;
  std::optional<RadialGradient> gradient;  // Replaces the colour but for its alpha.
};

struct BitmapPaint {
  uint8_t alpha = kOpaqueAlpha;
  const ColourMatrix* colour_matrix = nullptr;
};

}  // namespace foyer
