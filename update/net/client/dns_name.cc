#include "update/net/client/dns_name.h"

#include <optional>

#include "platform/support/text.h"

namespace foyer {
namespace {

constexpr uint8_t kLabelKindMask = 0xC0;
constexpr uint8_t kPointerKind = 0xC0;
constexpr uint8_t kPlainLabelKind = 0x00;
// Every label but the root takes two bytes or more, so a name that does not loop passes no more pointers
// than it could hold labels.
constexpr size_t kMaxPointers = DnsName::kMaxSize / 2;

}  // namespace

// Each pointer is followed to the end of the name, so that one that leads outside the message, into a loop
// or past the size of a name refuses it.
Result<DnsName> DnsName::Read(ByteSpan message, ByteReader& reader) {
  DnsName name;
  ByteReader labels = reader;
  std::optional<ByteReader> after_pointer;
  size_t pointers = 0;
  for (;;) {
    const uint8_t length = TRY(labels.Read<uint8_t>());
    if ((length & kLabelKindMask) == kPointerKind) {
      const uint16_t offset = (length & ~kLabelKindMask) << 8 | TRY(labels.Read<uint8_t>());
      if (!after_pointer) after_pointer = labels;
      if (++pointers > kMaxPointers) return Status::kNotFound;
      labels = ByteReader(message);
      TRY(labels.Seek(offset));
      continue;
    }
    // 0x40 and 0x80 mark kinds of label that servers no longer write, or never did.
    if ((length & kLabelKindMask) != kPlainLabelKind) return Status::kNotFound;
    if (name.size_ + 1 + length > kMaxSize) return Status::kNotFound;
    name.labels_[name.size_++] = length;
    for (const uint8_t character : TRY(labels.Take(length)))
      name.labels_[name.size_++] = static_cast<uint8_t>(ToLowerAscii(character));
    if (length == 0) break;
  }
  reader = after_pointer.value_or(labels);
  return name;
}

}  // namespace foyer
