#include "update/net/client/zip_archive.h"

#include "platform/libraries/inflate.h"
#include "platform/support/byte_reader.h"
#include "platform/support/report.h"
#include "platform/support/services.h"
#include "platform/support/text.h"

namespace foyer {
namespace {

constexpr size_t kMaxNameSize = 127;
constexpr uint16_t kDeflateMethod = 8;
// No DEFLATE data grows by more, so a header that says otherwise need not be given the memory.
constexpr uint64_t kMaxDeflateRatio = 1032;

// Followed by the name, the extra field and the data.
struct [[gnu::packed]] LocalFileHeader {
  uint32_t signature;
  uint16_t version_needed;
  uint16_t flags;
  uint16_t method;
  uint16_t modification_time;
  uint16_t modification_date;
  uint32_t crc32;
  uint32_t compressed_size;
  uint32_t uncompressed_size;
  uint16_t name_size;
  uint16_t extra_size;
};
static_assert(sizeof(LocalFileHeader) == 30);

struct Entry {
  LocalFileHeader header;
  ByteSpan name;
  ByteSpan data;
};

Result<Entry> ReadFirstEntry(ByteSpan archive) {
  ByteReader reader(archive);
  const auto header = TRY(reader.Read<LocalFileHeader>());
  const ByteSpan name = TRY(reader.Take(header.name_size));
  TRY(reader.Skip(header.extra_size));
  return Entry{.header = header, .name = name, .data = TRY(reader.Take(header.compressed_size))};
}

Status CheckCrc32(ByteSpan contents, uint32_t expected) {
  uint32_t computed = 0;
  TRY(Boot().CalculateCrc32(contents.data(), contents.size(), &computed));
  if (computed == expected) return Status::kSuccess;
  DebugPrint(u"Check CRC32 error: %x != %x\n", expected, computed);
  return Status::kCrcError;
}

}  // namespace

Result<NamedFile> UnzipRom(ByteSpan archive) {
  const Result<Entry> entry = ReadFirstEntry(archive);
  if (!entry || entry->name.empty() || entry->name.size() > kMaxNameSize) return Status::kInvalidParameter;
  const LocalFileHeader& header = entry->header;
  if (header.method != kDeflateMethod) return Status::kUnsupported;
  if (header.uncompressed_size > header.compressed_size * kMaxDeflateRatio) return Status::kInvalidParameter;

  NamedFile file{.name = Widen(AsciiIn(entry->name)), .contents = TRY(PoolAlloc(header.uncompressed_size))};
  DebugPrint(u" read Zip File C8outFileName = %s\n", file.name);
  TRY(file.contents.Resize(TRY(Inflate(entry->data, file.contents))));
  TRY(CheckCrc32(file.contents, header.crc32));
  DebugPrint(u"Check CRC32 ok!!\n");
  return file;
}

}  // namespace foyer
