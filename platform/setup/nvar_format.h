// An image of a variable store: records from its start, and a table of GUIDs growing down from its end.
#pragma once

#include "platform/uefi/base.h"

namespace foyer::nvar {

// Followed by the GUID or its one-byte index, the terminated name, the data and the extension area.
struct [[gnu::packed]] Header {
  static constexpr uint32_t kSignature = 0x5241564E;  // "NVAR"
  static constexpr uint16_t kErasedSize = 0xFFFF;
  static constexpr uint32_t kNoNext = uefi::Uint24::kMax;

  static constexpr uint8_t kAsciiName = 0x02;
  static constexpr uint8_t kInlineGuid = 0x04;
  static constexpr uint8_t kDataOnly = 0x08;  // Newer data for an earlier record; has no GUID and no name.
  static constexpr uint8_t kHasExtension = 0x10;
  static constexpr uint8_t kValid = 0x80;
  static constexpr uint8_t kErasedFlags = 0xFF;

  uint32_t signature;
  uint16_t size;
  uefi::Uint24 next;  // From this record to the one with newer data.
  uint8_t flags;
};
static_assert(sizeof(Header) == 10);

// The extension area starts with a byte of flags and ends with its own 16-bit length.
inline constexpr uint8_t kExtensionHasChecksum = 0x01;

}  // namespace foyer::nvar
