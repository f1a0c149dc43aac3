// Points, sizes and rectangles. Views live on whole pixels; only drawing knows fractions.
#pragma once

#include <algorithm>

namespace foyer {

struct Point {
  int x = 0;
  int y = 0;

  constexpr bool operator==(const Point&) const = default;
  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator-() const { return {-x, -y}; }
};

struct Size {
  int width = 0;
  int height = 0;

  constexpr bool operator==(const Size&) const = default;
  constexpr bool empty() const { return width <= 0 || height <= 0; }
};

// The right and bottom edges lie outside.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static constexpr Rect At(Point origin, Size size) {
    return {origin.x, origin.y, origin.x + size.width, origin.y + size.height};
  }
  static constexpr Rect Of(Size size) { return At({}, size); }

  constexpr bool operator==(const Rect&) const = default;
  constexpr int width() const { return right - left; }
  constexpr int height() const { return bottom - top; }
  constexpr Point origin() const { return {left, top}; }
  constexpr Size size() const { return {width(), height()}; }
  constexpr bool empty() const { return size().empty(); }

  constexpr bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  constexpr bool Contains(const Rect& other) const {
    return other.left >= left && other.top >= top && other.right <= right && other.bottom <= bottom;
  }
  constexpr bool Intersects(const Rect& other) const { return !Intersection(other).empty(); }

  // All zero when the two share no pixel.
  constexpr Rect Intersection(const Rect& other) const {
    const Rect shared{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                      std::min(bottom, other.bottom)};
    return shared.empty() ? Rect{} : shared;
  }

  // An empty rectangle adds nothing.
  constexpr Rect Union(const Rect& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }

  constexpr Rect Moved(Point by) const { return At(origin() + by, size()); }
  constexpr Rect Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
};

struct PointF {
  constexpr PointF() = default;
  constexpr PointF(double x, double y) : x(x), y(y) {}
  constexpr PointF(Point point) : x(point.x), y(point.y) {}

  float x = 0;
  float y = 0;
};

struct RectF {
  constexpr RectF() = default;
  constexpr RectF(double left, double top, double right, double bottom)
      : left(left), top(top), right(right), bottom(bottom) {}
  constexpr RectF(const Rect& rect) : RectF(rect.left, rect.top, rect.right, rect.bottom) {}

  constexpr float width() const { return right - left; }
  constexpr float height() const { return bottom - top; }

  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

}  // namespace foyer
