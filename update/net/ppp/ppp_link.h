// A PPP link from its first packet to an IPv4 address. It uses no device and no clock: payloads and ticks go
// in, payloads come out.
#pragma once

#include "update/net/ppp/authentication.h"
#include "update/net/ppp/ipcp.h"
#include "update/net/ppp/lcp.h"

namespace foyer {

class PppLink {
 public:
  enum class Phase : uint8_t { kIdle, kLcp, kAuthentication, kAwaitingPeerIpcp, kIpcp, kOpen };

  PppLink(const PppoeConfig& config, PppOutput::Sender sender, RandomSource random);
  PppLink(const PppLink&) = delete;
  PppLink& operator=(const PppLink&) = delete;

  // Sends the first request. Each later phase follows from the peer's packets.
  void Start();
  // The payload of a session frame.
  void PppDispatch(ByteSpan payload);
  // Call it every kPppTick.
  void Tick();
  // Ends the link with LCP, which takes IPCP with it. False when LCP was not open, so that nothing was sent.
  bool Close();
  // A Terminate-Request went out and the peer has not acknowledged it.
  bool closing() const { return lcp_.state() == PppState::kClosing; }

  Phase phase() const { return phase_; }
  bool refused() const { return authentication_.verdict() == PppAuthentication::Verdict::kRefused; }
  const LcpService& lcp() const { return lcp_; }
  const IpcpService& ipcp() const { return ipcp_; }

 private:
  void Interpret(PppProtocol protocol, const PppPacket& packet);
  Phase NextPhase();

  PppOutput output_;
  LcpService lcp_;
  PppAuthentication authentication_;
  IpcpService ipcp_;
  Phase phase_ = Phase::kIdle;
};

}  // namespace foyer
