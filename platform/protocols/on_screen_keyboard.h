// An outside driver that draws a keyboard for those who have only a pointer. It is optional.
#pragma once

#include "platform/protocols/pointer_device.h"
#include "platform/uefi/graphics_output.h"

namespace foyer {

enum class KeyboardLayout : uint8_t { kOff = 0, kNumeric = 1, kFull = 3 };

struct OnScreenKeyboardProtocol {
  static constexpr uefi::Guid kGuid = "2B9D41E6-7C05-4F38-9A1E-D64C83F70B52"_guid;
  using Self = OnScreenKeyboardProtocol;

  uefi::Status(EFIAPI* Start)(Self*);
  void* unused_1[2];
  uefi::Status(EFIAPI* Show)(Self*);
  uefi::Status(EFIAPI* Hide)(Self*);
  void* unused_2[2];
  uefi::Status(EFIAPI* SetMode)(Self*, KeyboardLayout);
  uefi::Status(EFIAPI* GetSize)(Self*, uint32_t* width, uint32_t* height);
  // `reserved` is 0, and y comes first.
  uefi::Status(EFIAPI* SetPosition)(Self*, uint32_t reserved, uint32_t y, uint32_t x);
  uefi::Status(EFIAPI* GetPosition)(Self*, uint32_t reserved, uint32_t* y, uint32_t* x);
  uefi::Status(EFIAPI* SetPointerDevice)(Self*, PointerDeviceProtocol* pointer);
  uint8_t shown;
  uefi::Status(EFIAPI* Stop)(Self*);
  uefi::Status(EFIAPI* SetGraphicsOutput)(Self*, uefi::GraphicsOutputProtocol* output, uint8_t enable);
  void* unused_3;
  // Draws the whole keyboard into width x height x 4 bytes, or points to a buffer of its own.
  uefi::Status(EFIAPI* Render)(Self*, void** pixels);
};
static_assert(offsetof(OnScreenKeyboardProtocol, shown) == 96);
static_assert(offsetof(OnScreenKeyboardProtocol, Render) == 128);

}  // namespace foyer
