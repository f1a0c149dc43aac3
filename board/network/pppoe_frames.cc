#include "board/network/pppoe_frames.h"

#include "platform/support/byte_reader.h"
#include "platform/support/byte_writer.h"

namespace foyer::board {
namespace {

struct ArpPacket {
  static constexpr uint16_t kRequest = 1;
  static constexpr uint16_t kReply = 2;

  uint8_t address_kinds[6];
  BigEndian16 operation;
  EthernetAddress sender_hardware;
  Ipv4Address sender;
  EthernetAddress target_hardware;
  Ipv4Address target;
};
static_assert(sizeof(ArpPacket) == 28);

struct Ipv4Header {
  static constexpr uint8_t kTcp = 6;
  static constexpr uint16_t kFragmentOffsetMask = 0x1FFF;

  size_t size() const { return (version_and_words & 0xF) * sizeof(uint32_t); }

  uint8_t version_and_words;
  uint8_t type_of_service;
  BigEndian16 total_length;
  BigEndian16 identification;
  BigEndian16 fragment;
  uint8_t time_to_live;
  uint8_t protocol;
  BigEndian16 checksum;
  Ipv4Address source;
  Ipv4Address destination;
};
static_assert(sizeof(Ipv4Header) == 20);

// The start of a segment that opens a connection, with the option that stacks put first.
struct TcpSyn {
  static constexpr uint8_t kSynFlag = 0x02;
  static constexpr uint8_t kMaxSegmentSizeOption = 2;
  static constexpr size_t kSizeWithoutOptions = 20;

  bool names_segment_size() const {
    const size_t header_size = (header_words >> 4) * sizeof(uint32_t);
    return (flags & kSynFlag) && header_size >= sizeof *this && option_type == kMaxSegmentSizeOption;
  }

  uint8_t ports_and_sequence_numbers[12];
  uint8_t header_words;
  uint8_t flags;
  BigEndian16 window;
  BigEndian16 checksum;
  BigEndian16 urgent_pointer;
  uint8_t option_type;
  uint8_t option_length;
  BigEndian16 max_segment_size;
};
static_assert(sizeof(TcpSyn) == 24);

constexpr uint16_t kMaxSegmentSize = kPppoeMru - sizeof(Ipv4Header) - TcpSyn::kSizeWithoutOptions;

// The stack believes in Ethernet's MTU, and tells its peers so.
Status ClampSegmentSize(MutableByteSpan packet) {
  const auto ip = TRY(ReadAt<Ipv4Header>(packet));
  if (ip.protocol != Ipv4Header::kTcp || (ip.fragment & Ipv4Header::kFragmentOffsetMask))
    return Status::kNotFound;
  auto tcp = TRY(ReadAt<TcpSyn>(packet, ip.size()));
  if (!tcp.names_segment_size() || tcp.max_segment_size <= kMaxSegmentSize) return Status::kNotFound;

  // The checksum is the complement of a sum with end-around carry: it gains what the field loses.
  const uint32_t checksum = tcp.checksum + (tcp.max_segment_size - kMaxSegmentSize);
  tcp.checksum = checksum + (checksum >> 16);
  tcp.max_segment_size = kMaxSegmentSize;
  return WriteAt(packet, ip.size(), tcp);
}

// Gives the frame, which holds only headers so far, with the packet added.
Bytes WithIpv4Packet(ByteWriter frame, ByteSpan packet) {
  frame.Append(packet);
  Bytes bytes = frame.Finish();
  IgnoreStatus(ClampSegmentSize(MutableByteSpan(bytes).last(packet.size())));
  return bytes;
}

ByteWriter FrameFromServer(const ZevoPppoeData& session, uint16_t type) {
  ByteWriter frame;
  frame.Write(
      EthernetHeader{.destination = session.ClientAddress, .source = session.ServerAddress, .type = type});
  return frame;
}

}  // namespace

Result<Bytes> Encapsulate(const ZevoPppoeData& session, ByteSpan packet) {
  if (packet.size() > kPppoeMru) return Status::kBadBufferSize;
  ByteWriter frame;
  frame.Write(PppoeHeader{.ethernet = {.destination = session.ServerAddress,
                                       .source = session.ClientAddress,
                                       .type = session.ether_type},
                          .version_and_type = session.version_and_type,
                          .code = session.code,
                          .session_id = session.session_id,
                          .payload_length = static_cast<uint16_t>(sizeof session.protocol + packet.size())});
  frame.WriteBigEndian(std::to_underlying(session.protocol));
  return WithIpv4Packet(std::move(frame), packet);
}

Result<Bytes> Decapsulate(const ZevoPppoeData& session, ByteSpan frame) {
  const auto header = TRY(ReadAt<PppoeHeader>(frame));
  if (header.ethernet.type != session.ether_type || header.ethernet.source != session.ServerAddress ||
      header.code != session.code || header.session_id != session.session_id) {
    return Status::kNotFound;
  }
  ByteReader payload(TRY(SliceAt(frame, sizeof header, header.payload_length)));
  if (TRY(payload.ReadBigEndian<uint16_t>()) != std::to_underlying(session.protocol))
    return Status::kNotFound;
  return WithIpv4Packet(FrameFromServer(session, kIpv4EtherType), payload.Rest());
}

Result<Bytes> AnswerArp(const ZevoPppoeData& session, ByteSpan packet) {
  auto arp = TRY(ReadAt<ArpPacket>(packet));
  // A host that asks for its own address only wants to know that nobody else has it.
  if (arp.operation != ArpPacket::kRequest || arp.target == arp.sender) return Status::kNotFound;
  arp.operation = ArpPacket::kReply;
  arp.target_hardware = std::exchange(arp.sender_hardware, session.ServerAddress);
  std::swap(arp.sender, arp.target);
  ByteWriter frame = FrameFromServer(session, kArpEtherType);
  frame.Write(arp);
  return frame.Finish();
}

}  // namespace foyer::board
