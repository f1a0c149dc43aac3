// Pictures are decoded once and shared by whoever asks for them again.
#pragma once

#include <string_view>

#include "platform/protocols/image_resource.h"
#include "toolkit/graphics/bitmap.h"

namespace foyer {

// Of each of the two animations in the image package.
inline constexpr int kAnimationFrameCount = 28;

// What a failed load gives: the file "invalid.png" when a volume had one at the first failure, else null.
// A failure is not remembered, so the next request tries again.
Image GetInvalidImage();

// `path` is a name for FileOpenByName.
Image GetImageByPath(std::string_view path);

// An image of a package of the image service; ids are unique across packages. With id 0, the picture in the
// firmware-volume file that `package` names.
Image GetImageById(const uefi::Guid& package, ImageId id);

// Makes an image of Bitmap::FromBgra's pixels. From now on `key` with id 0 names it; an earlier image of that
// name lives on for as long as someone holds it.
Image GetImageFromPixels(ByteSpan pixels, Size size, const uefi::Guid& key);

}  // namespace foyer
