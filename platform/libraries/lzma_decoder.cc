#include "platform/libraries/lzma_decoder.h"

#include <lzma.h>

#include <algorithm>

#include "platform/library_call.h"
#include "platform/support/byte_reader.h"

namespace foyer {
namespace {

constexpr uint64_t kMemoryLimit = 128 << 20;
constexpr uint32_t kLargestOutput = 256 << 20;
constexpr size_t kOutputPerCall = 64 << 10;  // The firmware's timers stand still meanwhile.

class Decoder {
 public:
  ~Decoder() {
    const LibraryCall call;
    lzma_end(&stream_);
  }

  Status Start(const LzmaHeader& header) {
    const LibraryCall call;
    if (lzma_alone_decoder(&stream_, kMemoryLimit) != LZMA_OK) return Status::kOutOfResources;
    uint8_t no_output_yet;
    Feed(AsBytes(header));
    return Step({&no_output_yet, 1});
  }

  void Feed(ByteSpan input) {
    stream_.next_in = input.data();
    stream_.avail_in = input.size();
  }

  Status Fill(MutableByteSpan output) {
    TRY(Step(output));
    return stream_.avail_out == 0 ? Status::kSuccess : Status::kVolumeCorrupted;
  }

 private:
  Status Step(MutableByteSpan output) {
    const LibraryCall call;
    stream_.next_out = output.data();
    stream_.avail_out = output.size();
    const lzma_ret result = lzma_code(&stream_, LZMA_RUN);
    return result == LZMA_OK || result == LZMA_STREAM_END ? Status::kSuccess : Status::kVolumeCorrupted;
  }

  lzma_stream stream_{};
};

}  // namespace

Result<PoolBuffer> DecodeLzma(ByteSpan stream) {
  if (stream.size() <= sizeof(LzmaHeader)) return Status::kInvalidParameter;
  LzmaHeader header = *ReadAt<LzmaHeader>(stream);
  header.unpacked_size_high = 0;
  if (header.unpacked_size > kLargestOutput) return Status::kOutOfResources;
  PoolBuffer output = TRY(PoolAlloc(header.unpacked_size));

  Decoder decoder;
  TRY(decoder.Start(header));
  decoder.Feed(stream.subspan(sizeof header));
  for (size_t done = 0; done < output.size(); done += kOutputPerCall)
    TRY(decoder.Fill({output.data() + done, std::min(kOutputPerCall, output.size() - done)}));
  return output;
}

}  // namespace foyer
