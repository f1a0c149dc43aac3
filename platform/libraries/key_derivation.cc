#include "platform/libraries/key_derivation.h"

#include <bearssl/bearssl_hmac.h>

#include <algorithm>
#include <array>
#include <bit>

#include "platform/library_call.h"
#include "platform/support/wipe.h"

namespace foyer {
namespace {

using Digest = std::array<uint8_t, br_sha256_SIZE>;

// The firmware's timers stand still inside a library call, so a long derivation takes many short ones.
constexpr uint32_t kIterationsPerCall = 128;

class HmacSha256 {
 public:
  explicit HmacSha256(ByteSpan key) {
    const LibraryCall call;
    br_hmac_key_init(&key_, &br_sha256_vtable, key.data(), key.size());
  }
  ~HmacSha256() {
    Wipe(AsWritableBytes(key_));
    Wipe(AsWritableBytes(context_));
  }

  // Of the two parts one after the other. Call it inside a LibraryCall.
  void Compute(ByteSpan first, ByteSpan second, Digest& digest) {
    br_hmac_init(&context_, &key_, 0);
    br_hmac_update(&context_, first.data(), first.size());
    if (!second.empty()) br_hmac_update(&context_, second.data(), second.size());
    br_hmac_out(&context_, digest.data());
  }

 private:
  br_hmac_key_context key_;
  br_hmac_context context_;
};

void DeriveBlock(HmacSha256& hmac, ByteSpan salt, uint32_t iterations, uint32_t number,
                 MutableByteSpan block) {
  const uint32_t big_endian_number = std::byteswap(number);
  Digest link;
  const ScopedWipe wipe(link);
  std::ranges::fill(block, 0);
  for (uint32_t done = 0; done < iterations;) {
    const LibraryCall call;
    do {
      if (done == 0) {
        hmac.Compute(salt, AsBytes(big_endian_number), link);
      } else {
        hmac.Compute(link, {}, link);
      }
      for (size_t i = 0; i < block.size(); ++i) block[i] ^= link[i];
      ++done;
    } while (done < iterations && done % kIterationsPerCall != 0);
  }
}

}  // namespace

void Pbkdf2HmacSha256(ByteSpan password, ByteSpan salt, uint32_t iterations, MutableByteSpan key) {
  HmacSha256 hmac(password);
  for (uint32_t number = 1; !key.empty(); ++number) {
    const size_t size = std::min(key.size(), sizeof(Digest));
    DeriveBlock(hmac, salt, iterations, number, key.first(size));
    key = key.subspan(size);
  }
}

}  // namespace foyer
