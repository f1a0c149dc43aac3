#include "update/net/client/dns_message.h"

#include <optional>

#include "platform/support/byte_reader.h"
#include "platform/support/byte_writer.h"
#include "platform/support/text.h"
#include "update/net/client/dns_name.h"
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
  static constexpr uint8_t kAliasType = 5;
  static constexpr uint8_t kInternetClass = 1;

  bool is_address() const { return static_cast<uint8_t>(type) == kAddressType; }
  bool is_alias() const { return static_cast<uint8_t>(type) == kAliasType; }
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

// An alias's name may be an alias too (RFC 1034, 3.6.2). A longer chain is refused, so that one that loops
// ends; real ones have two or three links.
constexpr size_t kMaxAliases = 8;

struct AnswerRecord {
  DnsName owner;
  RecordKind kind;
  ByteSpan data;
  size_t data_offset = 0;  // In the message, where the names that the data holds may point.
};

Result<AnswerRecord> ReadAnswerRecord(ByteSpan message, ByteReader& reply) {
  const DnsName owner = TRY(DnsName::Read(message, reply));
  const RecordHeader header = TRY(reply.Read<RecordHeader>());
  const size_t data_offset = reply.position();
  const ByteSpan data = TRY(reply.Take(header.data_length));
  return AnswerRecord{owner, header.kind, data, data_offset};
}

// The answer records up to the first that cannot be read: those after it are out of reach. Each look for a
// name reads them again, so that no number that the server wrote sizes an allocation.
struct Answers {
  ByteSpan message;
  size_t offset = 0;
  uint8_t count = 0;
};

Answers ReadableAnswers(ByteSpan message, ByteReader reply, uint8_t listed) {
  Answers answers{message, reply.position()};
  for (; answers.count < listed; ++answers.count) {
    const Result<AnswerRecord> record = ReadAnswerRecord(message, reply);
    if (!record) break;
    DebugPrint(u"AnswerLen = %d\n", record->data.size());
  }
  return answers;
}

// The name that an alias record's data is, with nothing after it.
std::optional<DnsName> AliasTarget(ByteSpan message, const AnswerRecord& record) {
  ByteReader reader(message);
  if (reader.Seek(record.data_offset) != Status::kSuccess) return std::nullopt;
  const Result<DnsName> target = DnsName::Read(message, reader);
  if (!target || reader.position() != record.data_offset + record.data.size()) return std::nullopt;
  return *target;
}

// What the answers hold for one name: its own address, or else the name that its alias leads to.
struct NameAnswer {
  std::optional<Ipv4Address> address;
  std::optional<DnsName> alias;
};

Result<NameAnswer> Look(const Answers& answers, const DnsName& name) {
  NameAnswer found;
  ByteReader reply(answers.message);
  TRY(reply.Seek(answers.offset));
  for (uint8_t left = answers.count; left > 0; --left) {
    const AnswerRecord record = TRY(ReadAnswerRecord(answers.message, reply));
    if (record.owner != name || !record.kind.is_internet()) continue;
    if (record.kind.is_address() && record.data.size() >= sizeof(Ipv4Address)) {
      found.address = TRY(ReadAt<Ipv4Address>(record.data.last(sizeof(Ipv4Address))));
      return found;
    }
    if (record.kind.is_alias() && !found.alias) found.alias = AliasTarget(answers.message, record);
  }
  return found;
}

// The address of the name asked, or of the end of the chain of aliases that starts at it, wherever in the
// answers their records stand (RFC 1034, 5.3.3). Records of other names are not ours to use.
Result<Ipv4Address> FindAddress(ByteSpan query, ByteSpan message) {
  ByteReader reply(message);
  const uint8_t listed = TRY(ReadEchoedQuestion(query, reply));
  const Answers answers = ReadableAnswers(message, reply, listed);
  ByteReader question(query);
  TRY(question.Seek(sizeof(Header)));
  DnsName name = TRY(DnsName::Read(query, question));
  for (size_t aliases = 0;; ++aliases) {
    const NameAnswer found = TRY(Look(answers, name));
    if (found.address) return *found.address;
    if (!found.alias) return Refuse(u"no IP answer!\n");
    if (aliases == kMaxAliases) return Refuse(u"CNAME chain too long!\n");
    name = *found.alias;
  }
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
