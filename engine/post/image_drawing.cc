#include "engine/post/image_drawing.h"

#include <algorithm>

#include "engine/core/engine_state.h"
#include "engine/images/bmp_codec.h"
#include "engine/images/jpeg_decoder.h"
#include "engine/post/console.h"
#include "engine/post/graphics_screen.h"

namespace foyer {
namespace {

// Right and bottom are not included.
struct Edges {
  intptr_t left, top, right, bottom;
};

Edges logo_box{};

constexpr size_t LogoShare(size_t length) { return length * 4 / 10; }

// A logo looks centred when its middle is at the golden section of the height.
intptr_t GoldenSectionTop(Resolution image, Resolution screen) {
  return intptr_t(screen.height * 382 / 1000) - intptr_t(image.height / 2);
}

std::pair<intptr_t, intptr_t> TopLeftCorner(ImagePosition at, Resolution image, Resolution screen) {
  const intptr_t spare_x = screen.width - image.width;
  const intptr_t spare_y = screen.height - image.height;
  switch (at.placement) {
    case Placement::kTopCentre:
      return {spare_x / 2, at.y};
    case Placement::kTopRight:
      return {spare_x - at.x, at.y};
    case Placement::kCentreRight:
      return {spare_x - at.x, spare_y / 2};
    case Placement::kBottomRight:
      return {spare_x - at.x, spare_y - at.y};
    case Placement::kBottomCentre:
      return {spare_x / 2, spare_y - at.y};
    case Placement::kBottomLeft:
      return {at.x, spare_y - at.y};
    case Placement::kCentreLeft:
      return {at.x, spare_y / 2};
    case Placement::kCentre: {
      const bool small = image.FitsIn({LogoShare(screen.width), LogoShare(screen.height)});
      return {spare_x / 2, small ? GoldenSectionTop(image, screen) : spare_y / 2};
    }
    default:
      return {at.x, at.y};
  }
}

void AddToLogoBox(const Edges& area) {
  if (LogoDrawing == 0) return;
  if (LogoDrawing++ == 1) logo_box = area;
  logo_box = {std::min(logo_box.left, area.left), std::min(logo_box.top, area.top),
              std::max(logo_box.right, area.right), std::max(logo_box.bottom, area.bottom)};
}

Resolution NativeLogoSize(Resolution image, Resolution screen) {
  Resolution size{LogoShare(screen.width), LogoShare(screen.height)};
  if (size.height * image.width < size.width * image.height) {
    size.width = LogoShare(image.width * screen.height) / image.height;
  } else {
    size.height = LogoShare(image.height * screen.width) / image.width;
  }
  return {std::max<size_t>(size.width, 1), std::max<size_t>(size.height, 1)};
}

void DrawScaled(BltImage& image, ImagePosition position, Resolution screen) {
  Result<BltImage> scaled = ScaleImageBilinear(image, NativeLogoSize(image.size(), screen));
  BltImage& shown = scaled ? *scaled : image;
  if (position.placement == Placement::kTopCentre) position.y = GoldenSectionTop(shown.size(), screen);
  BlitAtPlacement(shown, position);
}

}  // namespace

ScreenArea LogoBoundingBox() {
  return {size_t(logo_box.left),
          size_t(logo_box.top),
          {size_t(logo_box.right - logo_box.left), size_t(logo_box.bottom - logo_box.top)}};
}

Result<Resolution> DrawImageAt(ByteSpan file, ImagePosition position, SwitchMode switch_mode) {
  RefreshGraphicsOutput();
  if (!EngineGraphicsOutput) return Status::kUnsupported;
  BltImage image = TRY(!file.empty() && file[0] == 'B' ? DecodeBmpToBlt(file) : DecodeJpegToBlt(file));
  if (image.size().empty()) return image.size();

  if (switch_mode == SwitchMode::kToFit && !NativeLogoMode && !image.size().FitsIn(GetGopResolution())) {
    SelectGopMode(image.size());
  }
  LogoResolution = GetGopResolution();
  if (LogoDrawing && NativeLogoMode) {
    DrawScaled(image, position, LogoResolution);
  } else if (image.size().FitsIn(LogoResolution)) {
    BlitAtPlacement(image, position);
  }
  return image.size();
}

void BlitAtPlacement(BltImage& image, ImagePosition position) {
  // A peer's offsets can be anything; beyond this they are off every screen, and the sums cannot overflow.
  position.x = std::clamp<intptr_t>(position.x, INT32_MIN, INT32_MAX);
  position.y = std::clamp<intptr_t>(position.y, INT32_MIN, INT32_MAX);

  const Resolution screen = GetGopResolution();
  const auto [left, top] = TopLeftCorner(position, image.size(), screen);
  const Edges shown{
      .left = std::max<intptr_t>(left, 0),
      .top = std::max<intptr_t>(top, 0),
      .right = std::min<intptr_t>(left + image.width(), screen.width),
      .bottom = std::min<intptr_t>(top + image.height(), screen.height),
  };
  if (shown.right <= shown.left || shown.bottom <= shown.top) return;
  IgnoreStatus(EngineGraphicsOutput->Blt(EngineGraphicsOutput, image.data(),
                                         uefi::BltOperation::kBufferToVideo, shown.left - left,
                                         shown.top - top, shown.left, shown.top, shown.right - shown.left,
                                         shown.bottom - shown.top, image.width() * sizeof(uefi::BltPixel)));
  AddToLogoBox(shown);
}

}  // namespace foyer
