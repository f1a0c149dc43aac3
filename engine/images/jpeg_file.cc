#include "engine/images/jpeg_file.h"

#include "engine/images/jpeg_format.h"

namespace foyer {
namespace {

constexpr uint8_t kComponentCount = 3;

Status ReadFrame(ByteReader segment, JpegFile& file) {
  constexpr uint8_t kPrecision = 8;

  if (TRY(segment.Read<uint8_t>()) != kPrecision) return Status::kUnsupported;
  file.size.height = TRY(segment.ReadBigEndian<uint16_t>());
  file.size.width = TRY(segment.ReadBigEndian<uint16_t>());
  if (TRY(segment.Read<uint8_t>()) != kComponentCount) return Status::kUnsupported;
  const auto [y, cb, cr] = TRY(segment.Read<std::array<JpegComponent, kComponentCount>>());
  file.subsampled = y.sampling == kJpegSampled2x2;
  const bool supported = (file.subsampled || y.sampling == kJpegSampled1x1) &&
                         cb.sampling == kJpegSampled1x1 && cr.sampling == kJpegSampled1x1;
  return supported ? Status::kSuccess : Status::kUnsupported;
}

// Null for a table that this decoder has no use for.
JpegTables* TablesOf(JpegFile& file, uint8_t id) {
  return id == 0 ? &file.luma : id == 1 ? &file.chroma : nullptr;
}

Status ReadQuantisationTables(ByteReader segment, JpegFile& file) {
  while (!segment.AtEnd()) {
    JpegTables* tables = TablesOf(file, TRY(segment.Read<uint8_t>()));
    if (!tables || !tables->quantisation.empty()) return Status::kUnsupported;
    tables->quantisation = TRY(segment.Take(std::size(kJpegZigZag)));
  }
  return Status::kSuccess;
}

Status ReadHuffmanTables(ByteReader segment, JpegFile& file) {
  constexpr uint8_t kAcClass = 0x10;
  while (!segment.AtEnd()) {
    const uint8_t selector = TRY(segment.Peek<uint8_t>());
    JpegTables* tables = TablesOf(file, selector & ~kAcClass);
    if (!tables) return Status::kUnsupported;
    std::vector<JpegHuffmanCode>& codes = selector & kAcClass ? tables->ac : tables->dc;
    if (!codes.empty()) return Status::kUnsupported;
    codes = TRY(JpegBuildHuffmanCodes(segment));
  }
  return Status::kSuccess;
}

Status ReadSegment(uint8_t marker, ByteReader segment, JpegFile& file) {
  switch (marker) {
    case kJpegBaselineFrame:
      return ReadFrame(segment, file);
    case kJpegQuantisationTables:
      return ReadQuantisationTables(segment, file);
    case kJpegHuffmanTables:
      return ReadHuffmanTables(segment, file);
    case kJpegRestartInterval:
      file.restart_interval = TRY(segment.ReadBigEndian<uint16_t>());
      return Status::kSuccess;
    case kJpegStartOfScan:
      return TRY(segment.Read<uint8_t>()) == kComponentCount ? Status::kSuccess : Status::kUnsupported;
    case kJpegFirstApplication:
      file.jfif = file.jfif || segment.ReadText<char>().value_or("") == "JFIF";
      return Status::kSuccess;
    default:
      break;
  }
  const bool harmless = (marker >= kJpegFirstApplication && marker <= kJpegComment) ||
                        (marker >= kJpegFirstRestart && marker <= kJpegLastRestart);
  return harmless ? Status::kSuccess : Status::kUnsupported;
}

Result<uint8_t> ReadMarker(ByteReader& reader) {
  if (TRY(reader.Read<uint8_t>()) != kJpegMarkerPrefix) return Status::kUnsupported;
  return reader.Read<uint8_t>();
}

bool IsComplete(const JpegTables& tables) {
  return !tables.quantisation.empty() && !tables.dc.empty() && !tables.ac.empty();
}

}  // namespace

Result<JpegFile> JpegParseMarkers(ByteSpan bytes) {
  ByteReader reader(bytes);
  uint8_t marker = TRY(ReadMarker(reader));
  if (marker != kJpegStartOfImage) return Status::kUnsupported;

  JpegFile file;
  while (marker != kJpegStartOfScan) {
    marker = TRY(ReadMarker(reader));
    if (marker == kJpegStartOfImage) continue;
    const uint16_t length = TRY(reader.ReadBigEndian<uint16_t>());
    if (length < sizeof length) return Status::kUnsupported;
    TRY(ReadSegment(marker, ByteReader(TRY(reader.Take(length - sizeof length))), file));
  }
  if (file.size.empty() || !IsComplete(file.luma) || !IsComplete(file.chroma)) return Status::kUnsupported;
  file.scan = reader.Rest();
  return file;
}

}  // namespace foyer
