// What an access concentrator sends, from its first offer to the IPv4 packets of a session, and what the
// board then carries between the session and the network stack. An input is a row of {step, 8-bit size,
// bytes}. The client is the product's: discovery, then the link that its session frames feed.
#include "board/network/pppoe_frames.h"
#include "platform/support/byte_reader.h"
#include "platform/support/byte_writer.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/sim/firmware.h"
#include "update/net/ppp/pppoe_client.h"

namespace foyer::sim {
namespace {

constexpr EthernetAddress kClient = {2, 0, 0, 0, 0, 1};
constexpr EthernetAddress kServers[] = {{2, 0, 0, 0, 0, 2}, {2, 0, 0, 0, 0, 3}};
constexpr uint8_t kConfigureRequest = 1, kConfigureAck = 2;

enum class Step : uint8_t {
  kFrame,           // Any bytes at all.
  kDiscovery,       // {code, server, 16-bit session, echo?} and tags. Echo puts the client's own tags first.
  kSessionPayload,  // A PPP payload in a frame of the session.
  kAcknowledge,     // Acknowledges the link's last Configure-Request, which a fuzzer would hardly guess.
  kTick,
  kTerminate,   // And discovery again, as the next connection would.
  kStackFrame,  // What the network stack sends, and the session's IPv4 frame, both through the board.
  kCount
};

constexpr PppoeCode kDiscoveryCodes[] = {PppoeCode::kPado, PppoeCode::kPads, PppoeCode::kPadt,
                                         PppoeCode::kPadi};

struct Peer {
  PppoeClient client{kClient, PppoeConfig{PppCredential(u"user"), PppCredential(u"secret")},
                     [this](Bytes frame) { Sent(frame); }, [] { return uint32_t{4}; }};
  Bytes own_tags;
  Bytes acknowledgement;
  bool link_started = false;

  void Sent(ByteSpan frame) {
    const Result<PppoeFrame> parsed = PppoeFrame::Parse(frame);
    if (!parsed) return;
    if (parsed->header.code != PppoeCode::kSessionData) {
      own_tags.assign_range(parsed->payload);
    } else if (parsed->payload.size() > sizeof(PppProtocol) &&
               parsed->payload[sizeof(PppProtocol)] == kConfigureRequest) {
      acknowledgement.assign_range(parsed->payload);
      acknowledgement[sizeof(PppProtocol)] = kConfigureAck;
    }
  }

  PppoeHeader From(size_t server, PppoeCode code, uint16_t session_id) const {
    const uint16_t type = code == PppoeCode::kSessionData ? kPppoeSessionEtherType : kPppoeDiscoveryEtherType;
    return {
        .ethernet = {.destination = kClient, .source = kServers[server % std::size(kServers)], .type = type},
        .code = code,
        .session_id = session_id};
  }

  void Deliver(const PppoeFrame& frame) {
    client.Receive_PPPOE_Frame(frame.Build());
    // As the context does once discovery has given a session.
    if (client.state() == PPPOEState::kSession && !std::exchange(link_started, true)) client.link().Start();
  }

  void SendDiscovery(ByteReader bytes) {
    const PppoeCode code = kDiscoveryCodes[bytes.Read<uint8_t>().value_or(0) % std::size(kDiscoveryCodes)];
    const uint8_t server = bytes.Read<uint8_t>().value_or(0);
    const uint16_t session_id = bytes.Read<uint16_t>().value_or(0);
    ByteWriter tags;
    if (bytes.Read<uint8_t>().value_or(0) % 2) tags.Append(own_tags);
    tags.Append(bytes.Rest());
    Deliver({From(server, code, session_id), tags.bytes()});
  }

  void SendSessionPayload(ByteSpan payload) {
    Deliver({From(0, PppoeCode::kSessionData, client.peer().session_id), payload});
  }

  // The record that the context publishes, once the link is open.
  ZevoPppoeData Session() const {
    return {.active = true,
            .ClientAddress = kClient,
            .ServerAddress = client.peer().address,
            .session_id = client.peer().session_id};
  }

  void CarryStackFrame(ByteSpan bytes) {
    const ZevoPppoeData session = Session();
    std::ignore = board::Encapsulate(session, bytes);
    std::ignore = board::AnswerArp(session, bytes);
    std::ignore = board::Decapsulate(session, bytes);
    ByteWriter payload;
    payload.WriteBigEndian(std::to_underlying(session.protocol));
    payload.Append(bytes);
    const PppoeHeader header{
        .ethernet = {.destination = kClient, .source = session.ServerAddress, .type = session.ether_type},
        .code = session.code,
        .session_id = session.session_id};
    std::ignore = board::Decapsulate(session, PppoeFrame{header, payload.bytes()}.Build());
  }

  void Take(Step step, ByteSpan bytes) {
    switch (step) {
      case Step::kFrame:
        return client.Receive_PPPOE_Frame(bytes);
      case Step::kDiscovery:
        return SendDiscovery(ByteReader(bytes));
      case Step::kSessionPayload:
        return SendSessionPayload(bytes);
      case Step::kAcknowledge:
        return SendSessionPayload(acknowledgement);
      case Step::kTick:
        return client.Tick();
      case Step::kTerminate:
        client.PPPOETerminate();
        link_started = false;
        return client.StartDiscovery();
      case Step::kStackFrame:
        return CarryStackFrame(bytes);
      case Step::kCount:
        return;
    }
  }
};

struct Conversation {
  Conversation& Then(Step step, ByteSpan bytes = {}) {
    input.Write(std::to_underlying(step));
    input.Write(uint8_t(bytes.size()));
    input.Append(bytes);
    return *this;
  }

  ByteWriter input;
};

// Offer and confirmation, with the client's own tags and an access concentrator's name.
Conversation Discovered() {
  ByteWriter name;
  PppoeAddTag(name, PppoeTag::kAcName, Bytes{'a', 'c'});
  Bytes offer = {0, 0, 0, 0, 1}, confirmation = {1, 0, 0x34, 0x12, 1};
  offer.append_range(name.bytes());
  Conversation conversation;
  conversation.Then(Step::kDiscovery, offer).Then(Step::kDiscovery, confirmation);
  return conversation;
}

std::vector<Bytes> Prepare() {
  StartFirmware();
  const Bytes ask_for_pap = {0xC0, 0x21, 1, 1, 0, 8, 3, 4, 0xC0, 0x23};
  const Bytes ask_for_chap = {0xC0, 0x21, 1, 1, 0, 9, 3, 5, 0xC2, 0x23, 5};
  const Bytes pap_accepted = {0xC0, 0x23, 2, 2, 0, 5, 0};
  const Bytes challenge = {0xC2, 0x23, 1, 7, 0, 8, 2, 0xAB, 0xCD, 's'};
  const Bytes chap_accepted = {0xC2, 0x23, 3, 7, 0, 4};
  const Bytes own_address = {0x80, 0x21, 1, 1, 0, 10, 3, 6, 10, 0, 0, 1};
  const Bytes arp_request = {0,  1, 8, 0, 6, 4, 0, 1, 2, 0, 0,  0, 0, 1,
                             10, 0, 0, 5, 0, 0, 0, 0, 0, 0, 10, 0, 0, 1};
  const Bytes syn = {0x45, 0,  0,    44, 0,    0,    0x40, 0,    64, 6, 0, 0, 10, 0,   0,
                     5,    10, 0,    0,  1,    4,    0,    0,    80, 0, 0, 0, 1,  0,   0,
                     0,    0,  0x60, 2,  0xFF, 0xFF, 0xFF, 0xFC, 0,  0, 2, 4, 5,  0xB4};
  const auto open = [&](ByteSpan ask, std::initializer_list<ByteSpan> authentication) {
    Conversation conversation = Discovered();
    conversation.Then(Step::kSessionPayload, ask).Then(Step::kAcknowledge);
    for (const ByteSpan payload : authentication) conversation.Then(Step::kSessionPayload, payload);
    conversation.Then(Step::kSessionPayload, own_address).Then(Step::kAcknowledge).Then(Step::kTick);
    conversation.Then(Step::kStackFrame, syn).Then(Step::kStackFrame, arp_request);
    return conversation;
  };
  Conversation ended = Discovered();
  ended.Then(Step::kTick).Then(Step::kDiscovery, Bytes{2, 0, 0x34, 0x12, 0}).Then(Step::kTerminate);
  Conversation silent;
  for (int tick = 0; tick < 8; ++tick) silent.Then(Step::kTick);
  return {open(ask_for_pap, {pap_accepted}).input.Finish(),
          open(ask_for_chap, {challenge, chap_accepted}).input.Finish(), ended.input.Finish(),
          silent.input.Finish()};
}

void Run(ByteSpan input) {
  Peer peer;
  peer.client.StartDiscovery();
  ByteReader reader(input);
  while (const Result<uint8_t> step = reader.Read<uint8_t>()) {
    const size_t size = reader.Read<uint8_t>().value_or(0);
    peer.Take(Step(*step % std::to_underlying(Step::kCount)),
              reader.Take(std::min(size, reader.remaining())).value_or({}));
  }
}

}  // namespace

const FuzzTarget kPppTarget{"ppp", Prepare, Run};

}  // namespace foyer::sim
