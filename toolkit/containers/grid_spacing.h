// Where a layout puts its first child, and the gaps between children.
#pragma once

#include "toolkit/graphics/geometry.h"
#include "toolkit/graphics/screen_scale.h"
#include "toolkit/views/properties.h"

namespace foyer {

struct GridSpacing {
  // Scaled for the screen. What the list does not give is 0.
  static GridSpacing From(const PropertyList& properties) {
    const auto read = [&](Property x, Property y) {
      return Point{ScaleX(properties.Get(x).value_or(0)), ScaleY(properties.Get(y).value_or(0))};
    };
    return {.start = read(Property::kStartX, Property::kStartY),
            .gap = read(Property::kGapX, Property::kGapY)};
  }

  Point start;
  Point gap;
};

}  // namespace foyer
