// The Graphics Output protocol.
#pragma once

#include "platform/uefi/base.h"

namespace uefi {

struct BltPixel {
  uint8_t blue;
  uint8_t green;
  uint8_t red;
  uint8_t reserved;

  friend constexpr bool operator==(BltPixel, BltPixel) = default;
};

enum class BltOperation : uint32_t { kVideoFill, kVideoToBuffer, kBufferToVideo, kVideoToVideo };
enum class PixelFormat : uint32_t { kRgbx, kBgrx, kBitMask, kBltOnly };

struct GraphicsModeInfo {
  uint32_t version;
  uint32_t width;
  uint32_t height;
  PixelFormat pixel_format;
  uint32_t pixel_masks[4];
  uint32_t pixels_per_scan_line;
};
static_assert(sizeof(GraphicsModeInfo) == 36);

struct GraphicsMode {
  uint32_t max_mode;
  uint32_t mode;
  GraphicsModeInfo* info;
  size_t info_size;
  PhysicalAddress frame_buffer_base;
  size_t frame_buffer_size;
};

struct GraphicsOutputProtocol {
  static constexpr Guid kGuid = "9042A9DE-23DC-4A38-96FB-7ADED080516A"_guid;
  using Self = GraphicsOutputProtocol;

  // The caller frees `*info`.
  Status(EFIAPI* QueryMode)(Self*, uint32_t mode, size_t* info_size, GraphicsModeInfo** info);
  Status(EFIAPI* SetMode)(Self*, uint32_t mode);
  Status(EFIAPI* Blt)(Self*, BltPixel* buffer, BltOperation, size_t source_x, size_t source_y,
                      size_t destination_x, size_t destination_y, size_t width, size_t height,
                      size_t row_bytes);
  GraphicsMode* mode;
};

}  // namespace uefi
