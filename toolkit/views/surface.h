// What a view has rendered, kept until it changes.
#pragma once

#include "toolkit/graphics/bitmap.h"

namespace foyer {

// Off-screen pixels for a part of a view.
class CSurface {
 public:
  // Transparent. Has no pixels when `area` is empty or memory runs out.
  explicit CSurface(Rect area) : bitmap(area.size()), origin(area.origin()) {
    live_bytes_ += bitmap.byte_size();
  }
  ~CSurface() { live_bytes_ -= bitmap.byte_size(); }
  CSurface(const CSurface&) = delete;
  CSurface& operator=(const CSurface&) = delete;

  Rect area() const { return Rect::At(origin, bitmap.size()); }

  // The pixel memory of all surfaces.
  static size_t live_bytes() { return live_bytes_; }

  Bitmap bitmap;
  Point origin;

 private:
  static inline size_t live_bytes_ = 0;
};

// Most views are a plain colour, an image as it is, or a little text in a wide box. So pixels are kept only
// for the part that is drawn on.
struct Picture {
  Colour background = kTransparent;   // Everywhere outside the surface.
  Image image;                        // Of the view's size; then there is nothing else.
  std::unique_ptr<CSurface> surface;  // Holds the background too.
};

}  // namespace foyer
