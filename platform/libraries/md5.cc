#include "platform/libraries/md5.h"

#include <bearssl/bearssl_hash.h>

#include "platform/library_call.h"
#include "platform/support/wipe.h"

namespace foyer {

std::array<uint8_t, br_md5_SIZE> Md5Digest(std::initializer_list<ByteSpan> parts) {
  const LibraryCall call;
  br_md5_context context;
  br_md5_init(&context);
  for (const ByteSpan part : parts) br_md5_update(&context, part.data(), part.size());
  std::array<uint8_t, br_md5_SIZE> digest;
  br_md5_out(&context, digest.data());
  Wipe(AsWritableBytes(context));
  return digest;
}

}  // namespace foyer
