#include "toolkit/images/image_cache.h"

#include "images/toolkit.h"
#include "platform/support/firmware_file.h"
#include "platform/support/protocol.h"
#include "toolkit/files/file_object.h"
#include "toolkit/images/image_decoder.h"
#include "toolkit/images/image_table.h"

namespace foyer {
namespace {

ImageTable images_by_path;
ImageTable images_by_guid;
ImageTable images_by_id;

Image ToImage(const Result<PoolBuffer>& file) {
  if (!file) return nullptr;
  Result<Bitmap> bitmap = DecodeImage(*file);
  return bitmap ? std::make_shared<Bitmap>(*std::move(bitmap)) : nullptr;
}

Result<PoolBuffer> ReadImageFile(std::string_view path) {
  std::optional<FileObject> file = FileOpenByName(path);
  return file ? file->ReadAll() : Status::kNotFound;
}

// The place of `id` in one of the animations that the image service knows as such.
std::optional<uint32_t> AnimationFrameIndex(ImageId id) {
  constexpr int kIdsPerAnimation = 30;
  for (ImageId first : {img::kLowerShimmer, img::kUpperShimmer}) {
    if (id >= first && id < first + kIdsPerAnimation) return id - first;
  }
  return std::nullopt;
}

Result<PoolBuffer> ReadImageResource(const Guid& package, ImageId id) {
  auto* service = LocateProtocol<ImageResourceProtocol>();
  if (!service) return Status::kNotFound;
  void* data = nullptr;
  size_t size = 0;
  const std::optional<uint32_t> frame = AnimationFrameIndex(id);
  TRY(frame ? service->GetAnimationFrame(&package, id, kAnimationFrameCount, *frame, &data, &size)
            : service->GetImage(&package, id, &data, &size));
  if (!data) return Status::kNotFound;
  return PoolBuffer(data, size);
}

template <class Read>
Image FindOrLoad(ImageTable& table, ByteSpan key, Read read) {
  if (Image cached = table.Find(key)) return cached;
  Image image = ToImage(read());
  if (!image) return GetInvalidImage();
  table.Store(key, image);
  return image;
}

}  // namespace

Image GetInvalidImage() {
  static const Image placeholder = ToImage(ReadImageFile("file://invalid.png"));
  return placeholder;
}

Image GetImageByPath(std::string_view path) {
  return FindOrLoad(images_by_path, ElementBytes(path), [&] { return ReadImageFile(path); });
}

Image GetImageById(const Guid& package, ImageId id) {
  if (id == 0) return FindOrLoad(images_by_guid, AsBytes(package), [&] { return ReadFvRawSection(package); });
  return FindOrLoad(images_by_id, AsBytes(id), [&] { return ReadImageResource(package, id); });
}

Image GetImageFromPixels(ByteSpan pixels, Size size, const Guid& key) {
  if (pixels.empty()) return GetInvalidImage();
  Image image = std::make_shared<Bitmap>(Bitmap::FromBgra(size, pixels));
  if (image->empty()) return GetInvalidImage();
  images_by_guid.Store(AsBytes(key), image);
  return image;
}

}  // namespace foyer
