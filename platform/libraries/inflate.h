// Unpacks raw DEFLATE data (RFC 1951).
#pragma once

#include "platform/support/bytes.h"
#include "platform/support/result.h"

namespace foyer {

// Gives the number of bytes written. kCrcError when the data is damaged, ends early or does not fit.
Result<size_t> Inflate(ByteSpan deflated, MutableByteSpan output);

}  // namespace foyer
