// GUIDs, written in registry form: "8BE4DF61-93CA-11D2-AA0D-00E098032B8C"_guid.
#pragma once

#include <cstddef>
#include <cstdint>

namespace uefi {

// Packed, because files and opcodes hold GUIDs at any offset.
struct [[gnu::packed]] Guid {
  uint32_t data1;
  uint16_t data2;
  uint16_t data3;
  uint8_t data4[8];

  friend constexpr bool operator==(const Guid&, const Guid&) = default;
};
static_assert(sizeof(Guid) == 16);

// Never defined: calling it makes a malformed literal a compile error.
void MalformedGuidLiteral();

}  // namespace uefi

consteval uefi::Guid operator""_guid(const char* text, size_t length) {
  auto take = [&text](int digits) {
    if (*text == '-') ++text;
    uint32_t value = 0;
    for (; digits > 0; --digits) {
      const char c = *text++;
      if ((c < '0' || c > '9') && (c < 'A' || c > 'F')) uefi::MalformedGuidLiteral();
      value = value << 4 | (c <= '9' ? c - '0' : c - 'A' + 10);
    }
    return value;
  };
  if (length != sizeof("00000000-0000-0000-0000-000000000000") - 1) uefi::MalformedGuidLiteral();
  uefi::Guid guid{take(8), uint16_t(take(4)), uint16_t(take(4)), {}};
  for (uint8_t& byte : guid.data4) byte = take(2);
  return guid;
}
