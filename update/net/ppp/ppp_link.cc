#include "update/net/ppp/ppp_link.h"

#include "platform/support/report.h"

namespace foyer {

PppLink::PppLink(const PppoeConfig& config, PppOutput::Sender sender, RandomSource random)
    : output_(std::move(sender)), lcp_(output_, random), authentication_(output_, config), ipcp_(output_) {
  lcp_.Listen();
}

void PppLink::Start() {
  phase_ = Phase::kLcp;
  lcp_.SendConfigureRequest();
}

void PppLink::Tick() {
  lcp_.Tick();
  if (lcp_.state() != PppState::kOpened) return;
  authentication_.Tick();
  ipcp_.Tick();
}

bool PppLink::Close() {
  lcp_.Close();
  return closing();
}

void PppLink::PppDispatch(ByteSpan payload) {
  // IPv4 is for the platform's driver. Its protocol field may be compressed to one byte.
  const Result<BigEndian16> field = ReadAt<BigEndian16>(payload);
  if (!field || payload.front() == std::to_underlying(PppProtocol::kIpv4)) return;

  switch (const PppProtocol protocol{uint16_t{*field}}) {
    case PppProtocol::kIpv4:
      return;
    case PppProtocol::kLcp:
    case PppProtocol::kPap:
    case PppProtocol::kChap:
    case PppProtocol::kIpcp:
      if (const auto packet = PppPacket::Parse(payload.subspan(sizeof protocol)))
        Interpret(protocol, *packet);
      phase_ = NextPhase();
      return;
  }
  lcp_.LcpSendProtocolReject(payload);
}

void PppLink::Interpret(PppProtocol protocol, const PppPacket& packet) {
  if (protocol == PppProtocol::kLcp) {
    DebugPrint(u"LCPCurrentState = %x\n", std::to_underlying(lcp_.state()));
    lcp_.Interpret(packet);
  } else if (protocol == PppProtocol::kIpcp) {
    ipcp_.Interpret(packet);
    // The link is of no use without IPv4.
    if (ipcp_.finished()) lcp_.Finish(ipcp_.state());
  } else if (protocol == PppProtocol::kPap) {
    authentication_.PPP_PAP_Interpret(packet);
  } else if (lcp_.state() == PppState::kOpened) {
    authentication_.PPP_CHAP_Interpret(packet);
  }
}

// Also sends what opens that phase.
PppLink::Phase PppLink::NextPhase() {
  if (lcp_.state() != PppState::kOpened) return phase_;
  if (phase_ == Phase::kLcp && lcp_.auth_type() != PppAuthType::kNone) {
    if (lcp_.auth_type() == PppAuthType::kPap) authentication_.PapSendAuthenticate();
    return Phase::kAuthentication;
  }
  if (phase_ == Phase::kAuthentication &&
      authentication_.verdict() == PppAuthentication::Verdict::kAccepted) {
    DebugPrint(u"IPCP CurrentState set to REQ_SENT\n");
    ipcp_.Listen();
    return Phase::kAwaitingPeerIpcp;
  }
  if (phase_ == Phase::kLcp || (phase_ == Phase::kAwaitingPeerIpcp && ipcp_.state() == PppState::kAckSent)) {
    ipcp_.Listen();
    ipcp_.SendConfigureRequest();
    return Phase::kIpcp;
  }
  return phase_ == Phase::kIpcp && ipcp_.state() == PppState::kOpened ? Phase::kOpen : phase_;
}

}  // namespace foyer
