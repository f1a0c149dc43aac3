#include "toolkit/views/widget_style.h"

#include "toolkit/images/image_cache.h"

namespace foyer {
namespace {

using enum Property;

constexpr Colour kDefaultText = 0xFF404040;
constexpr Colour kDefaultActiveBorder = 0xFF1CECFE;
constexpr Colour kDefaultFill = 0x33FFFFFF;
constexpr Colour kDefaultDisabledFill = 0x0CFFFFFF;

constexpr struct {
  Look look;
  Property text, background, border, fill, icon, icon_package;
} kLookProperties[] = {
    {Look::kNormal, kTextColour, kBackground, kBorderColour, kFillColour, kIcon, kIconPackage},
    {Look::kFocused, kFocusedTextColour, kFocusedBackground, kFocusedBorderColour, kFocusedFillColour,
     kFocusedIcon, kFocusedIconPackage},
    {Look::kDisabled, kDisabledTextColour, kDisabledBackground, kDisabledBorderColour, kDisabledFillColour,
     kDisabledIcon, kDisabledIconPackage},
    {Look::kHovered, kHoveredTextColour, kHoveredBackground, kHoveredBorderColour, kHoveredFillColour,
     kHoveredIcon, kHoveredIconPackage},
    {Look::kHoveredFocused, kHoveredFocusedTextColour, kHoveredFocusedBackground, kHoveredFocusedBorderColour,
     kHoveredFocusedFillColour, kHoveredFocusedIcon, kHoveredFocusedIconPackage},
};

// No property gives an image for the disabled look.
constexpr struct {
  Look look;
  Property id, package, file;
} kImageProperties[] = {
    {Look::kNormal, kImage, kImagePackage, kImageFile},
    {Look::kFocused, kFocusedImage, kFocusedImagePackage, kFocusedImageFile},
    {Look::kHovered, kHoveredImage, kHoveredImagePackage, kHoveredImageFile},
    {Look::kHoveredFocused, kHoveredFocusedImage, kHoveredFocusedImagePackage, kHoveredFocusedImageFile},
};

}  // namespace

Image ImageSource::Load() const {
  if (file) return GetImageById(*file, 0);
  return id != 0 ? GetImageById(package, id) : nullptr;
}

WidgetStyle::WidgetStyle() {
  text_colour[Look::kNormal] = kDefaultText;
  border[Look::kNormal] = kWhite;
  border[Look::kFocused] = border[Look::kHovered] = kDefaultActiveBorder;
  fill[Look::kNormal] = fill[Look::kFocused] = fill[Look::kHovered] = kDefaultFill;
  fill[Look::kDisabled] = kDefaultDisabledFill;
}

void WidgetStyle::Read(const PropertyList& properties) {
  for (const auto& row : kLookProperties) {
    properties.Read(row.text, text_colour[row.look]);
    properties.Read(row.background, background[row.look]);
    properties.Read(row.border, border[row.look]);
    properties.Read(row.fill, fill[row.look]);
    properties.Read(row.icon, icon[row.look].id);
    properties.Read(row.icon_package, icon[row.look].package);
  }
  for (const auto& row : kImageProperties) {
    properties.Read(row.id, image[row.look].id);
    properties.Read(row.package, image[row.look].package);
    image[row.look].file = properties.Get<uefi::Guid>(row.file);
  }
  properties.Read(kHighlightTextColour, highlight_text_colour);
  properties.Read(kFontSize, font_size);
  font = properties.Get<uefi::Guid>(kFont);
}

}  // namespace foyer
