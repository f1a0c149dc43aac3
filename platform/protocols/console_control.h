// Console Control: switches the screen between text and graphics, and locks the keyboard.
#pragma once

#include "platform/uefi/base.h"

namespace foyer {

enum class ScreenMode : uint32_t { kText, kGraphics };

struct ConsoleControlProtocol {
  static constexpr uefi::Guid kGuid = "F42F7782-012E-4C12-9956-49F94304F721"_guid;
  using Self = ConsoleControlProtocol;

  uefi::Status(EFIAPI* GetMode)(Self*, ScreenMode* mode, bool* graphics_exists, bool* input_locked);
  uefi::Status(EFIAPI* SetMode)(Self*, ScreenMode mode);
  uefi::Status(EFIAPI* LockStdIn)(Self*, const char16_t* password);
};

}  // namespace foyer
