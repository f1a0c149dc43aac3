#include "update/net/client/dns_message.h"

#include <optional>

#include "platform/support/byte_reader.h"
#include "platform/support/byte_writer.h"
#include "platform/support/text.h"
#include "update/net/transport/net_log.h"

namespace foyer {
namespace {

constexpr size_t kMaxLabelSize = 31;
constexpr size_t kMaxQuerySize = 128;

constexpr uint16_t kResponseFlag = 0x8000;
constexpr uint16_t kRecursionDesiredFlag = 0x0100;
constexpr uint16_t kRecursionAvailableFlag = 0x0080;

struct Header {
  BigEndian16 transaction_id;
  BigEndian16 flags;
  BigEndian16 question_count;
  BigEndian16 answer_count;
  BigEndian16 authority_count;
  BigEndian16 additional_count;
};
static_assert(sizeof(Header) == 12);

// Of both fields only the low byte is looked at.
struct RecordKind {
  static constexpr uint8_t kAddressType = 1;
  static constexpr uint8_t kInternetClass = 1;

  bool is_address() const { return static_cast<uint8_t>(type) == kAddressType; }
  bool is_internet() const { return static_cast<uint8_t>(record_class) == kInternetClass; }

  BigEndian16 type = kAddressType;
  BigEndian16 record_class = kInternetClass;
};

// What follows a record's owner name.
struct RecordHeader {
  RecordKind kind;
  uint8_t time_to_live[4];
  BigEndian16 data_length;
};
static_assert(sizeof(RecordHeader) == 10);

// A name is labels, each a length byte and that many bytes, up to the root's zero length byte, or up to a
// pointer to the rest of the name elsewhere in the message. A server may write an owner name either way.
constexpr uint8_t kLabelKindMask = 0xC0;
constexpr uint8_t kPointerKind = 0xC0;
constexpr uint8_t kPlainLabelKind = 0x00;
// Length bytes counted. Every label but the root takes two bytes or more, so a name that does not loop
// passes no more pointers than it could hold labels.
constexpr size_t kMaxNameSize = 255;
constexpr size_t kMaxPointers = kMaxNameSize / 2;

// Moves `reader` past the name that starts there. Each pointer is followed to the end of the name, so that
// one that leads outside the message, into a loop or past the size of a name refuses the reply.
Status SkipName(ByteSpan message, ByteReader& reader) {
  ByteReader labels = reader;
  std::optional<ByteReader> after_pointer;
  size_t name_size = 0, pointers = 0;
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
    name_size += 1 + length;
    if (name_size > kMaxNameSize) return Status::kNotFound;
    TRY(labels.Skip(length));
    if (length == 0) break;
  }
  reader = after_pointer.value_or(labels);
  return Status::kSuccess;
}

Status Refuse(std::u16string_view reason) {
  DebugPrint(reason);
  return Status::kNotFound;
}

// Reads up to the answers, and gives their number.
Result<uint8_t> ReadEchoedQuestion(ByteSpan query, ByteReader& reply) {
  const Header asked = TRY(ReadAt<Header>(query));
  const Header header = TRY(reply.Read<Header>());
  if (header.transaction_id != asked.transaction_id) return Refuse(u"Transaction ID wrong!\n");
  // Either of the response and recursion-desired bits makes a reply, but a server must offer recursion. The
  // response code is not looked at: an error reply carries no answers, and that refuses it later.
  if (!(header.flags & (kResponseFlag | kRecursionDesiredFlag)) ||
      !(header.flags & kRecursionAvailableFlag)) {
    return Refuse(u"Query error: not standard query!\n");
  }
  if (header.question_count != asked.question_count) return Refuse(u"question count wrong!\n");

  const ByteSpan name =
      TRY(SliceAt(query, sizeof(Header), query.size() - sizeof(Header) - sizeof(RecordKind)));
  if (!std::ranges::equal(TRY(reply.Take(name.size())), name)) return Refuse(u"question query wrong!\n");
  const RecordKind kind = TRY(reply.Read<RecordKind>());
  if (!kind.is_address() && !kind.is_internet()) return Refuse(u"Not Type A,Class IN!\n");
  return static_cast<uint8_t>(header.answer_count);
}

Result<Ipv4Address> FindAddress(ByteSpan query, ByteSpan message) {
  ByteReader reply(message);
  for (uint8_t left = TRY(ReadEchoedQuestion(query, reply)); left > 0; --left) {
    TRY(SkipName(message, reply));
    const RecordHeader answer = TRY(reply.Read<RecordHeader>());
    const ByteSpan data = TRY(reply.Take(answer.data_length));
    DebugPrint(u"AnswerLen = %d\n", data.size());
    if (answer.kind.is_address() && answer.kind.is_internet() && data.size() >= sizeof(Ipv4Address)) {
      return ReadAt<Ipv4Address>(data.last(sizeof(Ipv4Address)));
    }
  }
  return Refuse(u"no IP answer!\n");
}

}  // namespace

Result<Bytes> BuildDnsQuery(uint16_t transaction_id, std::string_view host) {
  ByteWriter query;
  query.Write(Header{.transaction_id = transaction_id, .flags = kRecursionDesiredFlag, .question_count = 1});
  for (const std::string_view label : Split(host, '.')) {
    if (label.empty() || label.size() > kMaxLabelSize) return Status::kInvalidParameter;
    query.Write<uint8_t>(label.size());
    query.Append(ElementBytes(label));
  }
  query.Write<uint8_t>(0);
  query.Write(RecordKind{});
  if (host.empty() || query.size() > kMaxQuerySize) return Status::kInvalidParameter;
  return query.Finish();
}

Result<Ipv4Address> ParseDnsAnswer(ByteSpan query, ByteSpan reply) {
  const Result<Ipv4Address> address = FindAddress(query, reply);
  if (!address) return Status::kNotFound;
  LogAddress(u"RemoteIP = %d.%d.%d.%d\n", *address);
  return address;
}

}  // namespace foyer
