// What a PPPoE server sends. An input is one frame, and also a row of {8-bit size, session payload}.
#include "platform/support/byte_writer.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/sim/firmware.h"
#include "update/net/ppp/ppp_link.h"
#include "update/net/ppp/pppoe_frame.h"

namespace foyer::sim {
namespace {

// Goes back to the link as an acknowledgement of its last request, which a fuzzer would hardly guess.
constexpr uint8_t kAcknowledge = 0;
constexpr uint8_t kConfigureRequest = 1, kConfigureAck = 2;

Bytes Conversation(std::initializer_list<Bytes> payloads) {
  ByteWriter input;
  for (const Bytes& payload : payloads) {
    input.Write(uint8_t(payload.size()));
    input.Append(payload);
  }
  return input.Finish();
}

std::vector<Bytes> Prepare() {
  StartFirmware();
  const Bytes ask_for_pap = {0xC0, 0x21, 1, 1, 0, 8, 3, 4, 0xC0, 0x23};
  const Bytes ask_for_chap = {0xC0, 0x21, 1, 1, 0, 9, 3, 5, 0xC2, 0x23, 5};
  const Bytes pap_accepted = {0xC0, 0x23, 2, 2, 0, 5, 0};
  const Bytes challenge = {0xC2, 0x23, 1, 7, 0, 8, 2, 0xAB, 0xCD, 's'};
  const Bytes chap_accepted = {0xC2, 0x23, 3, 7, 0, 4};
  const Bytes own_address = {0x80, 0x21, 1, 1, 0, 10, 3, 6, 10, 0, 0, 1};
  ByteWriter tags;
  PppoeAddTag(tags, PppoeTag::kAcName, Bytes{'a', 'c'});
  PppoeAddTag(tags, PppoeTag::kHostUniq, Bytes(4));
  return {Conversation({ask_for_pap, {}, pap_accepted, own_address, {}}),
          Conversation({ask_for_chap, {}, challenge, chap_accepted, own_address, {}}),
          PppoeFrame{.payload = tags.bytes()}.Build()};
}

void Run(ByteSpan input) {
  if (const Result<PppoeFrame> frame = PppoeFrame::Parse(input))
    std::ignore = PppoeTags::Parse(frame->payload);

  Bytes acknowledgement;
  const auto remember_request = [&](ByteSpan sent) {
    if (sent[sizeof(PppProtocol)] != kConfigureRequest) return;
    acknowledgement.assign_range(sent);
    acknowledgement[sizeof(PppProtocol)] = kConfigureAck;
  };
  const PppoeConfig config{};
  PppLink link(config, remember_request, [] { return uint32_t{4}; });
  link.Start();
  ByteReader reader(input);
  while (const Result<uint8_t> size = reader.Read<uint8_t>()) {
    const Bytes payload(std::from_range,
                        *size == kAcknowledge ? acknowledgement : reader.Take(*size).value_or({}));
    link.PppDispatch(payload);
    link.Tick();
  }
}

}  // namespace

const FuzzTarget kPppTarget{"ppp", Prepare, Run};

}  // namespace foyer::sim
