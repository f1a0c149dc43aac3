// Checks ECDSA signatures on the curve P-256 over SHA-256, with BearSSL.
#pragma once

#include <array>

#include "platform/support/bytes.h"

namespace foyer {

using PublicKey = std::array<uint8_t, 65>;  // An uncompressed point.
using Signature = std::array<uint8_t, 64>;  // r, then s.

bool IsSignedByOneOf(std::span<const PublicKey> keys, ByteSpan message, const Signature& signature);

}  // namespace foyer
