// The description that a display gives of itself.
#pragma once

#include "platform/uefi/base.h"

namespace uefi {

struct EdidTiming {
  uint8_t pixel_clock[2];
  uint8_t width_low;
  uint8_t horizontal_blank_low;
  uint8_t horizontal_high;
  uint8_t height_low;
  uint8_t vertical_blank_low;
  uint8_t vertical_high;
  uint8_t rest[10];

  constexpr size_t width() const { return (horizontal_high >> 4) << 8 | width_low; }
  constexpr size_t height() const { return (vertical_high >> 4) << 8 | height_low; }
};

struct EdidBlock {
  static constexpr uint8_t kFirstTimingPreferred = 0x02;

  uint8_t identity[24];
  uint8_t features;
  uint8_t colours_and_modes[29];
  EdidTiming timings[4];
  uint8_t extension_count;
  uint8_t checksum;
};
static_assert(offsetof(EdidBlock, timings) == 54 && sizeof(EdidBlock) == 128);

struct EdidActiveProtocol {
  static constexpr Guid kGuid = "BD8C1056-9F36-44EC-92A8-A6337F817986"_guid;

  uint32_t size;
  const uint8_t* edid;
};

}  // namespace uefi
