#include "platform/libraries/inflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>

#include "platform/library_call.h"

namespace foyer {
namespace {

// The firmware's timers stand still inside a library call, so a large file takes many short ones.
constexpr size_t kBytesPerCall = 128 * 1024;
constexpr int kRawDeflateWindow = -MAX_WBITS;

}  // namespace

Result<size_t> Inflate(ByteSpan deflated, MutableByteSpan output) {
  z_stream stream{.next_in = deflated.data(), .next_out = output.data()};
  if (const LibraryCall call; inflateInit2(&stream, kRawDeflateWindow) != Z_OK)
    return Status::kOutOfResources;

  int result = Z_OK;
  while (result == Z_OK) {
    stream.avail_in = std::min(deflated.size() - stream.total_in, kBytesPerCall);
    stream.avail_out = std::min(output.size() - stream.total_out, kBytesPerCall);
    const LibraryCall call;
    result = inflate(&stream, Z_NO_FLUSH);
  }

  const size_t written = stream.total_out;
  const LibraryCall call;
  inflateEnd(&stream);
  if (result == Z_STREAM_END) return written;
  return result == Z_MEM_ERROR ? Status::kOutOfResources : Status::kCrcError;
}

}  // namespace foyer
