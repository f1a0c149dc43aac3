// MD5 (RFC 1321), for the protocols that prescribe it. It is no protection for anything of our own.
#pragma once

#include <array>
#include <initializer_list>

#include "platform/support/bytes.h"

namespace foyer {

// Of the parts one after the other, so that a secret need not be copied.
std::array<uint8_t, 16> Md5Digest(std::initializer_list<ByteSpan> parts);

}  // namespace foyer
