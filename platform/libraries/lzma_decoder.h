// Unpacks LZMA data, with liblzma.
#pragma once

#include "platform/support/pool.h"

namespace foyer {

// The start of a stream in the "LZMA alone" format.
struct [[gnu::packed]] LzmaHeader {
  uint8_t properties[5];
  uint32_t unpacked_size;
  uint32_t unpacked_size_high;  // Ignored.
};
static_assert(sizeof(LzmaHeader) == 13);

// kInvalidParameter when there is no more than the header.
Result<PoolBuffer> DecodeLzma(ByteSpan stream);

}  // namespace foyer
