#include "engine/data/nvar_store.h"

#include <numeric>

#include "platform/setup/nvar_format.h"
#include "platform/support/text.h"

namespace foyer {
namespace {

using nvar::Header;

// Exists only once everything in it is known to lie inside the image.
struct NvarRecord {
  Header header;
  Guid vendor{};
  std::u16string name;
  ByteSpan data;

  bool is_primary() const { return (header.flags & (Header::kValid | Header::kDataOnly)) == Header::kValid; }
};

// The signature and the link are not summed, so that the link can be set later.
bool ChecksumHolds(const Header& header, ByteSpan body) {
  const uint8_t header_sum = header.flags + header.size + (header.size >> 8);
  return std::accumulate(body.begin(), body.end(), header_sum) == 0;
}

// What follows the header, less the extension area.
Result<ByteSpan> ContentOf(const Header& header, ByteSpan body) {
  if (!(header.flags & Header::kHasExtension)) return body;
  constexpr size_t kSmallestExtension = sizeof(uint8_t) + sizeof(uint16_t);
  if (body.size() < kSmallestExtension) return Status::kVolumeCorrupted;
  const size_t length = TRY(ReadAt<uint16_t>(body, body.size() - sizeof(uint16_t)));
  if (length < kSmallestExtension || length > body.size()) return Status::kVolumeCorrupted;

  const bool has_checksum =
      (header.flags & Header::kValid) && (body.last(length).front() & nvar::kExtensionHasChecksum);
  if (has_checksum && !ChecksumHolds(header, body)) return Status::kCrcError;
  return body.first(body.size() - length);
}

Result<Guid> GuidFromTable(ByteSpan image, size_t index) {
  const size_t from_end = (index + 1) * sizeof(Guid);
  if (from_end > image.size()) return Status::kVolumeCorrupted;
  return ReadAt<Guid>(image, image.size() - from_end);
}

// The header, when its size leads to the next record.
Result<Header> HeaderAt(ByteSpan image, size_t offset) {
  const Header header = TRY(ReadAt<Header>(image, offset));
  if (header.size == Header::kErasedSize || header.size <= sizeof header ||
      header.size > image.size() - offset)
    return Status::kNotFound;
  return header;
}

Result<NvarRecord> RecordAt(ByteSpan image, size_t offset) {
  const Header header = TRY(HeaderAt(image, offset));
  if (header.signature != Header::kSignature || header.flags == Header::kErasedFlags)
    return Status::kVolumeCorrupted;
  const size_t next = header.next.value();
  if (next != Header::kNoNext && (next < header.size || next > image.size() - offset))
    return Status::kVolumeCorrupted;

  NvarRecord record{header};
  ByteReader content(TRY(ContentOf(header, image.subspan(offset, header.size).subspan(sizeof header))));
  if (!(header.flags & Header::kDataOnly)) {
    record.vendor = header.flags & Header::kInlineGuid
                        ? TRY(content.Read<Guid>())
                        : TRY(GuidFromTable(image, TRY(content.Read<uint8_t>())));
    record.name = header.flags & Header::kAsciiName ? Widen(TRY(content.ReadText<char>()))
                                                    : TRY(content.ReadText<char16_t>());
  }
  record.data = content.Rest();
  return record;
}

// Links only lead forward, so the chain ends.
ByteSpan NewestData(ByteSpan image, size_t offset, NvarRecord record) {
  while (record.header.next.value() != Header::kNoNext) {
    offset += record.header.next.value();
    Result<NvarRecord> newer = RecordAt(image, offset);
    if (!newer) break;
    record = *std::move(newer);
  }
  return record.data;
}

}  // namespace

Result<ByteSpan> GetNvarVariable(ByteSpan image, const VariableName& variable) {
  for (size_t offset = 0; const Result<Header> header = HeaderAt(image, offset); offset += header->size) {
    const Result<NvarRecord> record = RecordAt(image, offset);
    if (record && record->is_primary() && record->vendor == variable.vendor &&
        record->name == variable.name) {
      return NewestData(image, offset, *record);
    }
  }
  return Status::kNotFound;
}

}  // namespace foyer
