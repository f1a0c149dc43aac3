/*
 * Builds an update file from the inside out. BuildUpdateImage puts the flash driver, compressed,
 * into a small volume of its own and appends the firmware volume; SignUpdate then wraps that image
 * in a capsule header and a signed trailer.
 */
#include "tools/update/update_builder.h"

#include <lzma.h>

#include <cstring>

#include "platform/firmware_files.h"
#include "platform/libraries/lzma_decoder.h"
#include "platform/support/byte_writer.h"
#include "platform/uefi/decompress.h"
#include "platform/update_file.h"
#include "tools/common/tool.h"

namespace foyer::tools {
namespace {

Bytes EncodeLzma(ByteSpan plain) {
  constexpr uint32_t kPreset = 2;  // A dictionary of 2 MiB, which the decoder must allocate.
  lzma_options_lzma options;
  lzma_lzma_preset(&options, kPreset);
  // lzma_code runs just once, with LZMA_FINISH, so the buffer must hold the whole output even when
  // the data grows. If it were too small, the call would not reach LZMA_STREAM_END.
  Bytes packed(lzma_stream_buffer_bound(plain.size()) + plain.size());
  lzma_stream stream{.next_in = plain.data(),
                     .avail_in = plain.size(),
                     .next_out = packed.data(),
                     .avail_out = packed.size()};
  if (lzma_alone_encoder(&stream, &options) != LZMA_OK || lzma_code(&stream, LZMA_FINISH) != LZMA_STREAM_END)
    Fail("liblzma cannot compress");
  packed.resize(stream.total_out);
  lzma_end(&stream);

  // The encoder leaves the size open.
  const uint64_t size = plain.size();
  // The open size is all ones. The real one is copied bytewise because the field need not be
  // aligned in the buffer.
  std::memcpy(&packed[offsetof(LzmaHeader, unpacked_size)], &size, sizeof size);
  return packed;
}

}  // namespace

Section CompressSections(const std::vector<Section>& sections) {
  const Bytes plain = BuildSections(sections);
  ByteWriter out;
  out.Write(uefi::CompressionHeader{uint32_t(plain.size()), uefi::CompressionHeader::kLzma});
  out.Append(EncodeLzma(plain));
  return {uefi::SectionType::kCompression, out.Finish()};
}

Bytes BuildUpdateImage(ByteSpan flash_driver, ByteSpan volume) {
  const Section code{uefi::SectionType::kPe32, Bytes(std::from_range, flash_driver)};
  Bytes image = BuildVolume({{FlashDriverFileGuid, uefi::FileType::kDriver, {CompressSections({code})}}});
  image.append_range(volume);
  return image;
}

Bytes SignUpdate(ByteSpan image, const SigningKey& key) {
  // The image starts here, and the gap after the header is padded. An image of 4096 bytes gives a
  // file_size of 4128 plus the trailer.
  constexpr uint16_t kImageOffset = 32;
  ByteWriter out;
  out.Write(CapsuleHeader{.guid = UpdateCapsuleGuid,
                          .header_size = kImageOffset,
                          .file_size = uint32_t(kImageOffset + image.size() + sizeof(UpdateTrailer)),
                          .image_offset = kImageOffset});
  out.PadTo(kImageOffset);
  out.Append(image);
  out.Write(UpdateTrailer::kMark);
  // The signature covers the image and the mark, the same range that CheckSignature verifies, so
  // the mark must already be written.
  out.Write(key.Sign(out.bytes().subspan(kImageOffset)));
  return out.Finish();
}

}  // namespace foyer::tools
