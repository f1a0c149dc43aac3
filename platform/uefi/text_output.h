// The text console.
#pragma once

#include "platform/uefi/base.h"

namespace uefi {

struct SimpleTextOutputMode {
  int32_t max_mode;
  int32_t mode;
  int32_t attribute;
  int32_t cursor_column;
  int32_t cursor_row;
  bool cursor_visible;
};

struct SimpleTextOutputProtocol {
  static constexpr Guid kGuid = "387477C2-69C7-11D2-8E39-00A0C969723B"_guid;
  using Self = SimpleTextOutputProtocol;

  Status(EFIAPI* Reset)(Self*, bool extended_verification);
  Status(EFIAPI* OutputString)(Self*, const char16_t* text);
  Status(EFIAPI* TestString)(Self*, const char16_t* text);
  Status(EFIAPI* QueryMode)(Self*, size_t mode, size_t* columns, size_t* rows);
  Status(EFIAPI* SetMode)(Self*, size_t mode);
  Status(EFIAPI* SetAttribute)(Self*, size_t attribute);
  Status(EFIAPI* ClearScreen)(Self*);
  Status(EFIAPI* SetCursorPosition)(Self*, size_t column, size_t row);
  Status(EFIAPI* EnableCursor)(Self*, bool visible);
  SimpleTextOutputMode* mode;
};
static_assert(sizeof(SimpleTextOutputProtocol) == 80);

}  // namespace uefi
