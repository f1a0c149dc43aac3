// The names that drivers give to themselves and their controllers.
#pragma once

#include "platform/uefi/base.h"

namespace uefi {

// Languages are three-letter ISO 639-2 codes.
struct ComponentNameProtocol {
  static constexpr Guid kGuid = "107A772C-D5E1-11D4-9A46-0090273FC14D"_guid;
  using Self = ComponentNameProtocol;

  Status(EFIAPI* GetDriverName)(Self*, const char* language, const char16_t** name);
  Status(EFIAPI* GetControllerName)(Self*, Handle controller, Handle child, const char* language,
                                    const char16_t** name);
  const char* supported_languages;
};

// The same functions with RFC 4646 language tags.
struct ComponentName2Protocol : ComponentNameProtocol {
  static constexpr Guid kGuid = "6A7A5CFF-E8D9-4F70-BADA-75AB3025CE14"_guid;
};

}  // namespace uefi
