/*
 * Plays the provider's end of a PPPoE connection against a simulated network adapter. Each frame
 * the adapter sends is recorded and, unless the test loses it, answered at once: discovery first,
 * then LCP, then PAP or CHAP if chosen, then IPCP. Replies go back through SendFrame, where a test
 * can tamper with them. The test's settings decide the authentication, the password and the
 * refused options.
 */
#include "tests/sim/access_concentrator.h"

#include "platform/libraries/md5.h"

namespace foyer::sim {
namespace {

enum Code : uint8_t { kRequest = 1, kAck, kNak, kReject };
constexpr uint8_t kChapResponse = 2;
constexpr uint8_t kChapSuccess = 3;
constexpr uint8_t kAddressOption = 3;

const Bytes kChallenge = {4, 'n', 'o', 'n', 'e', 'a', 'c'};  // The value's size, the value and a name.

}  // namespace

AccessConcentrator::AccessConcentrator(NetworkAdapter& adapter) : adapter_(adapter) {
  // The handler keeps this object's address, so the object has to stay in place while the adapter
  // can send.
  adapter.on_frame = [this](ByteSpan frame) {
    received.emplace_back(std::from_range, frame);
    // The frame is recorded before this question, so a lost one is in the list as well. The
    // argument is its index, counted from 0.
    if (!loses(received.size() - 1)) OnFrame(*PppoeFrame::Parse(frame));
  };
}

void AccessConcentrator::SendFrame(PppoeCode code, ByteSpan payload) {
  constexpr size_t kShortestFrame = 60;
  const uint16_t type = code == PppoeCode::kSessionData ? kPppoeSessionEtherType : kPppoeDiscoveryEtherType;
  // An offer comes before there is a session, so it carries session 0; the other codes sent here
  // carry the session's number.
  const PppoeHeader header{.ethernet = {NetworkAdapter::kAddress, kAddress, type},
                           .code = code,
                           .session_id = code == PppoeCode::kPado ? uint16_t{0} : kSessionId};
  Bytes frame = PppoeFrame{header, payload}.Build();
  // Fills up to Ethernet's minimum of 60 bytes. A PADT has 14 + 6 bytes of headers and no payload,
  // so it gets 40 zeros, and the receiver has to go by the length in the header.
  frame.resize(std::max(frame.size(), kShortestFrame));
  // Comes last, so a test sees and can change the finished frame, padding included.
  tamper(frame);
  adapter_.Deliver(frame);
}

void AccessConcentrator::SendPadt() { SendFrame(PppoeCode::kPadt, {}); }

void AccessConcentrator::Send(PppProtocol protocol, uint8_t code, uint8_t identifier, ByteSpan data) {
  output_.Send(protocol, code, identifier, data);
}

void AccessConcentrator::OnFrame(const PppoeFrame& frame) {
  if (frame.header.code == PppoeCode::kPadi) {
    ByteWriter tags;
    // Returns the client's own tags, by which it can tell that the offer answers its request.
    tags.Append(frame.payload);
    PppoeAddTag(tags, PppoeTag::kAcName, Bytes{'a', 'c'});
    PppoeAddTag(tags, PppoeTag::kAcCookie, Bytes{1, 2, 3});
    return SendFrame(PppoeCode::kPado, tags.bytes());
  }
  // A request without the cookie from the offer gets no answer: it falls through to the return
  // below.
  if (frame.header.code == PppoeCode::kPadr && PppoeTags::Parse(frame.payload)->ac_cookie) {
    return SendFrame(PppoeCode::kPads, frame.payload);
  }
  if (frame.header.code != PppoeCode::kSessionData) return;

  const PppProtocol protocol{*ByteReader(frame.payload).ReadBigEndian<uint16_t>()};
  // The packet starts after the two bytes of the protocol number.
  const PppPacket packet = *PppPacket::Parse(frame.payload.subspan(sizeof protocol));
  if (protocol == PppProtocol::kLcp) {
    OnLcp(packet);
  } else if (protocol == PppProtocol::kIpcp) {
    OnIpcp(packet);
  } else if (protocol == PppProtocol::kPap) {
    // The data is a length, the name, a length and the password. With a name of four letters the
    // password starts at 1 + 4 + 1 = 6. The name itself is not checked.
    const ByteSpan given = packet.data.subspan(1 + packet.data[0] + 1);
    Judge(protocol, packet, std::ranges::equal(given, ElementBytes(password)), kAck);
  } else if (packet.code == kChapResponse) {
    // CHAP hashes the identifier, the password and the challenge's value, so the size byte before
    // the value and the name after it are left out.
    const auto digest = Md5Digest(
        {AsBytes(packet.identifier), ElementBytes(password), ByteSpan(kChallenge).subspan(1, kChallenge[0])});
    Judge(protocol, packet, std::ranges::equal(packet.data.subspan(1, packet.data[0]), digest), kChapSuccess);
  }
}

// Checks each layer in turn, so a frame that is malformed or carries something other than LCP
// gives no code.
std::optional<PppCode> AccessConcentrator::LcpCodeOf(ByteSpan frame) {
  const Result<PppoeFrame> parsed = PppoeFrame::Parse(frame);
  if (!parsed || parsed->header.code != PppoeCode::kSessionData) return std::nullopt;
  ByteReader reader(parsed->payload);
  const Result<uint16_t> protocol = reader.ReadBigEndian<uint16_t>();
  if (!protocol || PppProtocol{*protocol} != PppProtocol::kLcp) return std::nullopt;
  const Result<PppPacket> packet = PppPacket::Parse(parsed->payload.subspan(sizeof(uint16_t)));
  return packet ? std::optional(PppCode{packet->code}) : std::nullopt;
}

void AccessConcentrator::OnLcp(const PppPacket& packet) {
  if (packet.code == kRequest) {
    // Accepts whatever options the client asks for by sending them back unchanged.
    Send(PppProtocol::kLcp, kAck, packet.identifier, packet.data);
    // An option starts with its type and its full length, 4 bytes for PAP and 5 for CHAP, which
    // also names its digest.
    const Bytes options = authentication == PppAuthType::kPap    ? Bytes{3, 4, 0xC0, 0x23}
                          : authentication == PppAuthType::kChap ? Bytes{3, 5, 0xC2, 0x23, 5}
                                                                 : Bytes{};
    Send(PppProtocol::kLcp, kRequest, 100, options);
  } else if (packet.code == std::to_underlying(PppCode::kTerminateRequest)) {
    Send(PppProtocol::kLcp, std::to_underlying(PppCode::kTerminateAck), packet.identifier, {});
  } else if (packet.code == kAck) {
    // Runs when the client accepts the request above. With PAP nothing is sent here, since there
    // the client speaks first.
    if (authentication == PppAuthType::kChap) Send(PppProtocol::kChap, kRequest, 7, kChallenge);
    if (authentication == PppAuthType::kNone) StartIpcp();
  }
}

// In both protocols the refusal has the code after the acceptance.
void AccessConcentrator::Judge(PppProtocol protocol, const PppPacket& packet, bool accepted,
                               uint8_t accept_code) {
  // From kAck this gives kNak, and from kChapSuccess, 3, it gives 4.
  Send(protocol, accepted ? accept_code : accept_code + 1, packet.identifier, {});
  accepted ? StartIpcp() : SendPadt();
}

void AccessConcentrator::StartIpcp() {
  // The option's length of 6 counts its type, the length itself and the four bytes of 10.0.0.1.
  Send(PppProtocol::kIpcp, kRequest, 101, Bytes{kAddressOption, 6, 10, 0, 0, 1});
}

void AccessConcentrator::OnIpcp(const PppPacket& packet) {
  if (packet.code != kRequest) return;
  ByteWriter naks, rejects;
  for (const PppOption& option : ParsePppOptions(packet.data)) {
    // An option that is not the address is held to the DNS server's address, whatever its type.
    const Ipv4Address& right = option.type == kAddressOption ? kClientAddress : kDnsServer;
    if (std::ranges::contains(rejected_ipcp_options, option.type)) {
      AppendPppOption(rejects, option);
    } else if (option.As<Ipv4Address>() != right) {
      AppendPppOption(naks, {option.type, right});
    }
  }
  if (rejects.size() > 0) return Send(PppProtocol::kIpcp, kReject, packet.identifier, rejects.bytes());
  if (naks.size() > 0) return Send(PppProtocol::kIpcp, kNak, packet.identifier, naks.bytes());
  Send(PppProtocol::kIpcp, kAck, packet.identifier, packet.data);
}

}  // namespace foyer::sim
