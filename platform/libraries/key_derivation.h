// Derives a key from a password, slowly and in one direction only.
#pragma once

#include "platform/support/bytes.h"

namespace foyer {

// PBKDF2 with HMAC-SHA-256 (RFC 8018). Fills all of `key`, which may be the password's own memory.
void Pbkdf2HmacSha256(ByteSpan password, ByteSpan salt, uint32_t iterations, MutableByteSpan key);

}  // namespace foyer
