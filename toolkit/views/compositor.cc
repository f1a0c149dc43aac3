#include "toolkit/views/compositor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "toolkit/views/box_blur.h"

namespace foyer {
namespace {

// Cutting a hole costs every layer below more drawing calls, so it must save enough pixels.
constexpr int kMinHolePixels = 2048;
constexpr size_t kMaxExposedRects = 96;

// Calls `take` with up to four rectangles that make up `whole` without `hole`.
template <class Take>
void ForEachAround(const Rect& whole, Rect hole, Take take) {
  hole = hole.Intersection(whole);
  if (hole.empty()) return take(whole);
  for (const Rect& part : {Rect{whole.left, whole.top, whole.right, hole.top},
                           Rect{whole.left, hole.top, hole.left, hole.bottom},
                           Rect{hole.right, hole.top, whole.right, hole.bottom},
                           Rect{whole.left, hole.bottom, whole.right, whole.bottom}}) {
    if (!part.empty()) take(part);
  }
}

// The same pixels as `rects`, without overlaps.
std::vector<Rect> Disjoint(std::span<const Rect> rects) {
  std::vector<Rect> result, earlier;
  for (const Rect& rect : rects) {
    if (rect.empty()) continue;
    earlier.swap(result);
    result.assign(1, rect);
    for (const Rect& old : earlier)
      ForEachAround(old, rect, [&](const Rect& part) { result.push_back(part); });
  }
  return result;
}

Point PivotOnScreen(const CView& view) { return view.GetBounds().origin() + view.GetPivot(); }

// The box around `rect` as the view turns it, a pixel wider on each side.
Rect RotatedBox(const CView& view, const Rect& rect) {
  const double angle = view.GetRotation() * std::numbers::pi / 180;
  const double sine = std::sin(angle), cosine = std::cos(angle);
  const Point pivot = PivotOnScreen(view);
  const Rect around = rect.Moved(-pivot);
  Rect box;
  for (const int x : {around.left, around.right}) {
    for (const int y : {around.top, around.bottom}) {
      const Point corner{int(std::lround(x * cosine - y * sine)), int(std::lround(x * sine + y * cosine))};
      box = box.Union(Rect::At(pivot + corner, {}).Grown(1));
    }
  }
  return box;
}

Rect UnrotatedArea(const CView& view) {
  Rect area = view.GetBounds();
  for (const CView& child : view.children()) area = area.Union(CoveredArea(child));
  return area;
}

}  // namespace

Rect CoveredArea(const CView& view) {
  if (!view.GetVisible() || !view.IsOnScreen()) return {};
  if (view.GetClipsChildren()) return view.GetBounds();
  const Rect area = UnrotatedArea(view);
  return view.GetRotation() == 0 ? area : area.Union(RotatedBox(view, area));
}

bool Compositor::Layer::opaque() const {
  if (!bitmap) return AlphaOf(colour) == kOpaqueAlpha;
  return bitmap->opaque() && paint.alpha == kOpaqueAlpha && !paint.colour_matrix;
}

bool Compositor::Composite(CView& root, std::span<const Rect> rects) {
  const Rect whole = target_.bounds().Moved(origin_);
  Rect clip;
  for (const Rect& rect : rects) clip = clip.Union(rect);
  layers_.assign(1, {.area = whole, .colour = kBlack});
  blurs_.clear();
  AddView(root, clip, kOpaqueAlpha);
  if (blurs_.empty()) {
    Draw(layers_, Disjoint(rects));
    return false;
  }
  if (clip != whole) return Composite(root, {&whole, 1});

  size_t drawn = 0;
  for (const size_t blur : blurs_) {
    Draw(std::span(layers_).subspan(drawn, blur - drawn), {whole});
    BoxBlur21(target_);
    drawn = blur;
  }
  Draw(std::span(layers_).subspan(drawn), {whole});
  return true;
}

void Compositor::AddView(CView& view, Rect clip, uint8_t parent_alpha) {
  if (!view.visible_) return;
  if (view.blur_behind_) blurs_.push_back(layers_.size());
  if (!view.IsOnScreen()) return;
  if (view.clips_children_) clip = clip.Intersection(view.GetBounds());
  // All the ancestors are opaque when the parent is.
  const uint8_t alpha = parent_alpha == kOpaqueAlpha ? view.alpha_ : view.GetEffectiveAlpha(alpha_top_);
  if (clip.empty() || alpha == 0) return;
  if (view.rotation_ != 0) return AddRotated(view, clip, alpha);
  AddUnrotated(view, clip, alpha);
}

void Compositor::AddUnrotated(CView& view, Rect clip, uint8_t alpha) {
  if (!view.use_subtree_cache_) return AddContents(view, clip, alpha);
  const Rect bounds = view.GetBounds();
  // Views off the screen are left out of a cache, so it holds only for the place where it was made.
  if (!view.subtree_cache_valid_ || view.subtree_cache_->origin != bounds.origin()) {
    // The view's own alpha and its ancestors' apply when the cache is drawn.
    view.subtree_cache_ =
        Flatten(bounds, &view, [&](Compositor& cache) { cache.AddContents(view, bounds, kOpaqueAlpha); });
    view.subtree_cache_valid_ = true;
  }
  AddBitmap(view.subtree_cache_->bitmap, bounds.origin(), clip, {.alpha = alpha});
}

void Compositor::AddContents(CView& view, Rect clip, uint8_t alpha) {
  AddPicture(view, clip, alpha);
  for (CView& child : view.children()) AddView(child, clip, alpha);
}

void Compositor::AddPicture(const CView& view, Rect clip, uint8_t alpha) {
  clip = clip.Intersection(view.GetBounds());
  if (clip.empty()) return;
  const Picture& picture = view.picture_;
  if (picture.image) return AddBitmap(*picture.image, view.absolute_, clip, {.alpha = alpha});

  const Rect drawn = picture.surface ? picture.surface->area().Moved(view.absolute_) : Rect{};
  if (picture.surface) {
    const ColourMatrix* matrix = view.use_colour_matrix_ ? view.colour_matrix_.get() : nullptr;
    AddBitmap(picture.surface->bitmap, drawn.origin(), clip, {.alpha = alpha, .colour_matrix = matrix});
  }
  const Colour colour = WithAlpha(picture.background, MultiplyAlpha(AlphaOf(picture.background), alpha));
  if (AlphaOf(colour) == 0) return;
  ForEachAround(clip, drawn, [&](const Rect& part) { layers_.push_back({.area = part, .colour = colour}); });
}

// The subtree is turned as one picture, and always whole: sampled under a clip, its pixels would depend on
// the dirty rectangles.
void Compositor::AddRotated(CView& view, Rect clip, uint8_t alpha) {
  const Rect upright_area = UnrotatedArea(view);
  const Rect area = RotatedBox(view, upright_area).Intersection(CoveredArea(view));
  if (!area.Intersects(clip)) return;
  // The transparent rim gives smooth edges.
  const auto upright = Flatten(upright_area.Grown(1), alpha_top_,
                               [&](Compositor& inner) { inner.AddUnrotated(view, upright_area, alpha); });

  CSurface& turned = *rotated_pictures_.emplace_back(std::make_unique<CSurface>(area));
  Canvas canvas(turned.bitmap);
  canvas.Translate(-area.origin());
  canvas.Rotate(view.rotation_, PivotOnScreen(view));
  canvas.DrawBitmap(upright->bitmap, upright->origin);
  AddBitmap(turned.bitmap, turned.origin, clip, {});
}

void Compositor::AddBitmap(const Bitmap& bitmap, Point origin, Rect clip, const BitmapPaint& paint) {
  const Rect area = clip.Intersection(Rect::At(origin, bitmap.size()));
  if (!area.empty())
    layers_.push_back({.area = area, .bitmap = &bitmap, .bitmap_origin = origin, .paint = paint});
}

template <class Add>
std::unique_ptr<CSurface> Compositor::Flatten(Rect area, const CView* alpha_top, Add add) {
  auto surface = std::make_unique<CSurface>(area);
  Canvas canvas(surface->bitmap);
  Compositor compositor(surface->bitmap, canvas, area.origin());
  compositor.alpha_top_ = alpha_top;
  add(compositor);
  compositor.Draw(compositor.layers_, {area});
  return surface;
}

void Compositor::Draw(std::span<const Layer> layers, std::vector<Rect> exposed) {
  struct Piece {
    const Layer* layer;
    Rect area;
  };
  std::vector<Piece> pieces;
  std::vector<Rect> rims;
  for (auto layer = layers.rbegin(); layer != layers.rend() && !exposed.empty(); ++layer) {
    const bool opaque = layer->opaque();
    const bool may_split = exposed.size() < kMaxExposedRects;
    for (Rect& rect : exposed) {
      const Rect part = rect.Intersection(layer->area);
      if (part.empty()) continue;
      pieces.push_back({&*layer, part});
      if (opaque && (part == rect || (may_split && part.width() * part.height() >= kMinHolePixels)))
        ForEachAround(std::exchange(rect, {}), part, [&](const Rect& rim) { rims.push_back(rim); });
    }
    if (!opaque) continue;
    std::erase(exposed, Rect{});
    exposed.insert(exposed.end(), rims.begin(), rims.end());
    rims.clear();
  }

  for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
    const Layer& layer = *piece->layer;
    const Rect to = piece->area.Moved(-origin_);
    if (layer.bitmap) {
      canvas_.DrawBitmap(*layer.bitmap, piece->area.Moved(-layer.bitmap_origin), to.origin(), layer.paint);
    } else {
      canvas_.DrawRect(to, {.colour = layer.colour});
    }
  }
}

}  // namespace foyer
