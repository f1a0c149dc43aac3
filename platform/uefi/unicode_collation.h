// Case-blind comparison and pattern matching.
#pragma once

#include "platform/uefi/base.h"

namespace uefi {

struct UnicodeCollationProtocol {
  static constexpr Guid kGuid = "A4C751FC-23AE-4C3E-92E9-4964CF63F349"_guid;
  static constexpr Guid kVersion1Guid = "1D85CD7F-F43D-11D2-9A0C-0090273FC14D"_guid;
  using Self = UnicodeCollationProtocol;

  intptr_t(EFIAPI* StriColl)(Self*, const char16_t* first, const char16_t* second);
  bool(EFIAPI* MetaiMatch)(Self*, const char16_t* text, const char16_t* pattern);
  void(EFIAPI* StrLwr)(Self*, char16_t* text);
  void(EFIAPI* StrUpr)(Self*, char16_t* text);
  void* FatToStr;
  void* StrToFat;
  const char* supported_languages;
};

}  // namespace uefi
