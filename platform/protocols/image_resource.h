// The platform's image service: packages of encoded pictures, addressed by id.
#pragma once

#include <cstddef>

#include "platform/uefi/base.h"
#include "platform/uefi/guid.h"
#include "platform/uefi/status.h"

namespace foyer {

using ImageId = uint16_t;

// No function takes the interface. A picture is PNG, JPEG or BMP in pool memory that the caller frees.
// It can be read while its package is open.
struct ImageResourceProtocol {
  static constexpr uefi::Guid kGuid = "DE97C321-8C29-4AA7-8543-18F4C3949A18"_guid;

  void* unused[16];
  uefi::Status(EFIAPI* OpenPackage)(const uefi::Guid* package);
  uefi::Status(EFIAPI* GetImage)(const uefi::Guid* package, ImageId id, void** buffer, size_t* size);
  uefi::Status(EFIAPI* ClosePackage)(const uefi::Guid* package);
  // `id` is the frame's own: that of the animation's first frame plus `frame_index`.
  uefi::Status(EFIAPI* GetAnimationFrame)(const uefi::Guid* package, ImageId id, uint32_t frame_count,
                                          uint32_t frame_index, void** buffer, size_t* size);
};
static_assert(offsetof(ImageResourceProtocol, GetImage) == 136);
static_assert(offsetof(ImageResourceProtocol, GetAnimationFrame) == 152);

}  // namespace foyer
