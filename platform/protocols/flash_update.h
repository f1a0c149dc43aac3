// What the flash driver of an update image offers once it is started.
#pragma once

#include "platform/uefi/base.h"

namespace foyer {

// The texts are ASCII. They describe the image that Check accepted last, and before that the running
// firmware.
struct [[gnu::packed]] FlashUpdateInfo {
  static constexpr uint32_t kOptions = 0x40101;  // Stored in `options` before each Check and Flash.

  uint8_t unused_0[25];
  const char* major_version;
  const char* minor_version;
  uint8_t unused_41[8];
  const char* date;
  uint8_t unused_57[4];
  uint32_t* options;
  const uint32_t* steps_left;  // Counts down while Flash runs.
  const char* model;
  const char* error;  // After a Flash that failed.
};
static_assert(offsetof(FlashUpdateInfo, date) == 49);
static_assert(offsetof(FlashUpdateInfo, options) == 61);
static_assert(offsetof(FlashUpdateInfo, error) == 85);

struct FlashUpdateProtocol {
  static constexpr uefi::Guid kGuid = "87D4C966-0B3D-486B-8D53-E5D1C9D82E40"_guid;
  static constexpr uint32_t kMode = 16;  // The last argument, always.

  // Takes neither the interface nor a size, and gives 0 for success. The image's signature has been checked.
  using Callback = void(EFIAPI*)();
  using Operation = uint32_t(EFIAPI*)(const void* image, Callback on_progress, uint32_t mode);

  void* unused;
  FlashUpdateInfo* info;
  Operation Flash;
  Operation Check;
};
static_assert(offsetof(FlashUpdateProtocol, Check) == 24);

}  // namespace foyer
