// A widget's colours, pictures and font, as its properties give them.
#pragma once

#include <array>
#include <optional>

#include "platform/firmware_files.h"
#include "toolkit/graphics/bitmap.h"
#include "toolkit/graphics/colour.h"
#include "toolkit/views/properties.h"

namespace foyer {

enum class Look : uint8_t { kNormal, kFocused, kDisabled, kHovered, kHoveredFocused };

// One value for each look: `style.text_colour[Look::kFocused]`.
template <class T>
struct PerLook {
  std::array<T, 5> values{};

  T& operator[](Look look) { return values[static_cast<size_t>(look)]; }
  const T& operator[](Look look) const { return values[static_cast<size_t>(look)]; }
};

// A picture in a firmware file, else in a package.
struct ImageSource {
  uint16_t id = 0;
  uefi::Guid package = ImagePackageGuid;
  std::optional<uefi::Guid> file;

  explicit operator bool() const { return id != 0 || file; }
  // Null when it names none.
  Image Load() const;
};

// A colour of kTransparent is not set.
struct WidgetStyle {
  WidgetStyle();

  // Takes what the list has. The files and the font of an earlier list are forgotten.
  void Read(const PropertyList& properties);

  PerLook<Colour> text_colour;
  PerLook<Colour> background;
  PerLook<Colour> border;
  PerLook<Colour> fill;
  Colour highlight_text_colour = kTransparent;
  PerLook<ImageSource> image;
  PerLook<ImageSource> icon;
  std::optional<uefi::Guid> font;
  int font_size = 0;  // 0 when not given.
};

}  // namespace foyer
