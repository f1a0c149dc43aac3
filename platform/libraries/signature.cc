#include "platform/libraries/signature.h"

#include <bearssl/bearssl_ec.h>

#include <algorithm>

#include "platform/library_call.h"

namespace foyer {
namespace {

using Digest = std::array<uint8_t, br_sha256_SIZE>;

Digest Sha256(ByteSpan message) {
  constexpr size_t kBytesPerCall = 64 << 10;  // The firmware's timers stand still meanwhile.
  br_sha256_context hash;
  Digest digest;
  size_t done = 0;
  do {
    const LibraryCall call;
    if (done == 0) br_sha256_init(&hash);
    const size_t size = std::min(kBytesPerCall, message.size() - done);
    br_sha256_update(&hash, message.data() + done, size);
    done += size;
    if (done == message.size()) br_sha256_out(&hash, digest.data());
  } while (done < message.size());
  return digest;
}

}  // namespace

bool IsSignedByOneOf(std::span<const PublicKey> keys, ByteSpan message, const Signature& signature) {
  const Digest digest = Sha256(message);
  return std::ranges::any_of(keys, [&](PublicKey point) {
    const br_ec_public_key key{.curve = BR_EC_secp256r1, .q = point.data(), .qlen = point.size()};
    const LibraryCall call;
    return br_ecdsa_i31_vrfy_raw(&br_ec_p256_m31, digest.data(), digest.size(), &key, signature.data(),
                                 signature.size()) == 1;
  });
}

}  // namespace foyer
