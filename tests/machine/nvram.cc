/*
 * Reads and changes variables directly in the image of a machine's flash, a volume header and a
 * store header followed by a chain of records. Reading and writing both load the whole file and
 * walk the chain from its start, which yields the matching live record and the offset where the
 * chain ends. A write marks the old record as replaced, puts the new one at that end and saves the
 * whole file.
 */
#include "tests/machine/nvram.h"

#include <algorithm>

#include "platform/support/byte_writer.h"
#include "platform/support/text.h"
#include "platform/uefi/firmware_volume.h"
#include "tools/common/tool.h"

namespace foyer::machine {
namespace {

constexpr size_t kStoreHeaderSize = 28;

// Records are appended one after the other. The name and the value follow each.
struct [[gnu::packed]] RecordHeader {
  static constexpr uint16_t kStart = 0x55AA;
  static constexpr uint8_t kLive = 0x3F, kReplaced = 0x3C;

  uint16_t start = kStart;
  uint8_t state = kLive;
  uint8_t reserved = 0;
  uint32_t attributes;
  uint8_t authentication[28] = {};
  uint32_t name_size;
  uint32_t value_size;
  Guid vendor;
};
// The walk steps by this size and reads the name right behind it, so padding would shift every
// later record.
static_assert(sizeof(RecordHeader) == 60);

struct Search {
  size_t end;  // Of the last record.
  std::optional<size_t> record;
  ByteSpan value;
};

// Goes on after a match, so the last live record wins and `end` is right for appending. `value` is
// a view into `store`, which must outlive it.
Search Find(ByteSpan store, const VariableName& variable) {
  Search search{.end = ReadAt<uefi::VolumeHeader>(store)->header_length + kStoreHeaderSize};
  while (true) {
    const RecordHeader header = *ReadAt<RecordHeader>(store, search.end);
    if (header.start != RecordHeader::kStart) return search;
    const ByteSpan rest = store.subspan(search.end + sizeof header);
    // A running machine may be halfway through this header, whose sizes then read as erased flash.
    if (size_t{header.name_size} + header.value_size > rest.size()) return search;
    if (header.state == RecordHeader::kLive && header.vendor == variable.vendor &&
        TextIn(rest.first(header.name_size)) == variable.name) {
      search.record = search.end;
      search.value = rest.subspan(header.name_size, header.value_size);
    }
    // A 12-byte name and a 1-byte value make 73 bytes, so the next record starts 76 after this
    // one.
    search.end += AlignUp(sizeof header + header.name_size + header.value_size, 4);
  }
}

}  // namespace

std::optional<Bytes> Nvram::Get(const VariableName& variable) const {
  const Bytes store = tools::ReadFile(file_);
  const Search search = Find(store, variable);
  return search.record.transform([&](size_t) { return Bytes(std::from_range, search.value); });
}

void Nvram::Set(const VariableName& variable, ByteSpan value, uint32_t attributes) {
  Bytes store = tools::ReadFile(file_);
  const Search search = Find(store, variable);
  if (search.record) store[*search.record + offsetof(RecordHeader, state)] = RecordHeader::kReplaced;

  const std::u16string_view name = variable.name;
  ByteWriter record;
  // The name's size is in bytes and counts the terminating null: 5 characters give 12.
  record.Write(RecordHeader{.attributes = attributes,
                            .name_size = uint32_t((name.size() + 1) * sizeof(char16_t)),
                            .value_size = uint32_t(value.size()),
                            .vendor = variable.vendor});
  record.WriteText(name);
  record.Append(value);
  std::ranges::copy(record.bytes(), store.begin() + search.end);
  tools::WriteFile(file_, store);
}

// Compares raw bytes without walking the records, and finds an empty `bytes` in any file.
bool Nvram::Contains(ByteSpan bytes) const {
  return std::ranges::contains_subrange(tools::ReadFile(file_), bytes);
}

}  // namespace foyer::machine
