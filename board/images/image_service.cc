#include "board/images/image_service.h"

#include "platform/image_package.h"
#include "platform/protocols/image_resource.h"
#include "platform/support/byte_reader.h"
#include "platform/support/firmware_file.h"
#include "platform/support/protocol.h"

namespace foyer::board {
namespace {

struct Package {
  Guid name{};
  PoolBuffer bytes;
};
Package open_package;

Result<ByteSpan> FindPicture(ByteSpan package, ImageId id) {
  ByteReader reader(package);
  const auto header = TRY(reader.Read<ImagePackageHeader>());
  if (header.signature != header.kSignature) return Status::kVolumeCorrupted;
  for (uint32_t index = 0; index < header.image_count; ++index) {
    const auto entry = TRY(reader.Read<ImagePackageEntry>());
    if (entry.id == id) return SliceAt(package, entry.offset, entry.size);
  }
  return Status::kNotFound;
}

Status EFIAPI OpenPackage(const Guid* name) {
  PoolBuffer bytes = TRY(ReadFvRawSection(*name));
  open_package = {*name, std::move(bytes)};
  return Status::kSuccess;
}

Status EFIAPI ClosePackage(const Guid* name) {
  if (*name != open_package.name) return Status::kNotStarted;
  open_package = {};
  return Status::kSuccess;
}

Status EFIAPI GetImage(const Guid* name, ImageId id, void** buffer, size_t* size) {
  if (*name != open_package.name) return Status::kNotStarted;
  PoolBuffer picture = TRY(PoolBuffer::CopyOf(TRY(FindPicture(open_package.bytes, id))));
  *size = picture.size();
  *buffer = picture.Release();
  return Status::kSuccess;
}

// Each frame is stored as an image of its own.
Status EFIAPI GetAnimationFrame(const Guid* name, ImageId id, uint32_t frame_count, uint32_t frame_index,
                                void** buffer, size_t* size) {
  return frame_index < frame_count ? GetImage(name, id, buffer, size) : Status::kNotFound;
}

}  // namespace

Status InstallImageService() {
  static ImageResourceProtocol service{.OpenPackage = OpenPackage,
                                       .GetImage = GetImage,
                                       .ClosePackage = ClosePackage,
                                       .GetAnimationFrame = GetAnimationFrame};
  Handle handle = nullptr;
  return InstallProtocol<ImageResourceProtocol>(handle, &service);
}

}  // namespace foyer::board
