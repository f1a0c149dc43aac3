#include "toolkit/images/jpeg_markers.h"

#include <algorithm>

#include "engine/images/jpeg_format.h"

namespace foyer {
namespace {

struct [[gnu::packed]] FrameHeader {
  uint8_t precision;
  uint16_t height;  // Big-endian, as is the width.
  uint16_t width;
  uint8_t component_count;
  JpegComponent components[3];
};
static_assert(sizeof(FrameHeader) == 15);

constexpr size_t kScanHeaderSize = 12;  // With its length, for three components.
constexpr size_t kQuantisationTableCount = 2;
constexpr size_t kHuffmanTableCount = 4;

// The bodies of the segments that matter.
struct Found {
  bool jfif = false;
  ByteSpan frame;
  ByteSpan scan;
  std::vector<ByteSpan> quantisation;
  std::vector<ByteSpan> huffman;
};

Result<ByteSpan> SegmentBody(ByteReader reader) {
  const size_t length = TRY(reader.ReadBigEndian<uint16_t>());
  if (length < sizeof(uint16_t)) return Status::kVolumeCorrupted;
  return reader.Take(length - sizeof(uint16_t));
}

bool IsJfif(ByteReader reader) {
  const Result<ByteSpan> body = SegmentBody(reader);
  return body && ByteReader(*body).ReadText<char>().value_or("") == "JFIF";
}

// Looks at every byte, whatever the segments' lengths say, up to the first end of an image.
Result<Found> JpegParseMarkers(ByteSpan file) {
  Found found;
  ByteReader reader(file);
  while (reader.remaining() >= 2) {
    if (*reader.Read<uint8_t>() != kJpegMarkerPrefix) continue;
    switch (*reader.Read<uint8_t>()) {
      case kJpegEndOfImage:
        found.scan = found.scan.first(found.scan.size() - std::min(found.scan.size(), reader.remaining()));
        return found;
      case kJpegFirstApplication:
        found.jfif |= IsJfif(reader);
        break;
      case kJpegBaselineFrame:
        found.frame = TRY(SegmentBody(reader));
        break;
      case kJpegStartOfScan:
        if (reader.remaining() < kScanHeaderSize) return Status::kVolumeCorrupted;
        found.scan = reader.Rest().subspan(kScanHeaderSize);
        break;
      case kJpegHuffmanTables:
        if (found.huffman.size() == kHuffmanTableCount) return Status::kUnsupported;
        found.huffman.push_back(TRY(SegmentBody(reader)));
        break;
      case kJpegQuantisationTables:
        if (found.quantisation.size() == kQuantisationTableCount) return Status::kUnsupported;
        found.quantisation.push_back(TRY(SegmentBody(reader)));
        break;
      case kJpegRestartInterval:
        return Status::kUnsupported;
      default:
        break;  // Other markers are passed over.
    }
  }
  return found;
}

// The tables of one kind come all in one segment, or each in its own.
template <class ReadTable>
Status ReadTables(const std::vector<ByteSpan>& segments, size_t count, ReadTable read) {
  if (segments.size() != 1 && segments.size() != count) return Status::kUnsupported;
  for (ByteSpan segment : segments) {
    ByteReader reader(segment);
    for (size_t table = 0; table < count / segments.size(); ++table) TRY(read(reader));
  }
  return Status::kSuccess;
}

Status JpegSetupTables(const Found& found, JpegSegments& jpeg) {
  TRY(ReadTables(found.quantisation, kQuantisationTableCount, [&](ByteReader& reader) {
    const uint8_t id = TRY(reader.Read<uint8_t>());
    if (id > 1) return Status::kUnsupported;
    (id ? jpeg.chroma : jpeg.luma).quantisation = TRY(reader.Take(std::size(kJpegZigZag)));
    return Status::kSuccess;
  }));
  TRY(ReadTables(found.huffman, kHuffmanTableCount, [&](ByteReader& reader) {
    constexpr uint8_t kChroma = 0x01, kAc = 0x10;
    const uint8_t id = TRY(reader.Peek<uint8_t>());
    if (id & ~(kChroma | kAc)) return Status::kUnsupported;
    JpegSegments::Tables& tables = id & kChroma ? jpeg.chroma : jpeg.luma;
    (id & kAc ? tables.ac : tables.dc) = TRY(JpegBuildHuffmanCodes(reader));
    return Status::kSuccess;
  }));
  for (const JpegSegments::Tables* tables : {&jpeg.luma, &jpeg.chroma}) {
    if (tables->quantisation.empty() || tables->dc.empty() || tables->ac.empty())
      return Status::kVolumeCorrupted;
  }
  return Status::kSuccess;
}

}  // namespace

Result<JpegSegments> JpegSegments::Parse(ByteSpan file) {
  const Found found = TRY(JpegParseMarkers(file));
  if (!found.jfif || found.scan.empty()) return Status::kUnsupported;

  const auto frame = TRY(ReadAt<FrameHeader>(found.frame));
  const auto& [y, cb, cr] = frame.components;
  if (cb.sampling != kJpegSampled1x1 || cr.sampling != kJpegSampled1x1) return Status::kUnsupported;
  if (y.sampling != kJpegSampled1x1 && y.sampling != kJpegSampled2x2) return Status::kUnsupported;

  JpegSegments jpeg{.size = {std::byteswap(frame.width), std::byteswap(frame.height)},
                    .luma_blocks_across = y.sampling == kJpegSampled2x2 ? 2 : 1,
                    .scan = found.scan};
  TRY(JpegSetupTables(found, jpeg));
  return jpeg;
}

}  // namespace foyer
