// Finds an access concentrator and keeps one session with it (RFC 2516). Like the link inside, it uses no
// device and no clock.
#pragma once

#include "update/net/ppp/ppp_link.h"
#include "update/net/ppp/pppoe_frame.h"

namespace foyer {

enum class PPPOEState : uint8_t { kIdle, kPadiSent, kPadrSent, kSession, kTerminatedByPeer };

struct PppoePeer {
  EthernetAddress address{};
  uint16_t session_id = 0;
};

class PppoeClient {
 public:
  using FrameSender = std::function<void(Bytes frame)>;

  PppoeClient(const EthernetAddress& own_address, const PppoeConfig& config, FrameSender sender,
              RandomSource random);

  // Each step is sent six times, a tick apart. When that was in vain, the state is kIdle again.
  void StartDiscovery();
  // Any frame at all.
  void Receive_PPPOE_Frame(ByteSpan bytes);
  // Call it every kPppTick.
  void Tick();
  // Tells the peer, when there is a session.
  void PPPOETerminate();

  PPPOEState state() const { return state_; }
  const PppoePeer& peer() const { return peer_; }
  PppLink& link() { return link_; }

 private:
  void PppoeReceiveDiscovery(const PppoeFrame& frame);
  void PppoeReceivePado(const PppoeHeader& header, const PppoeTags& tags);
  void PppoeReceivePads(const PppoeHeader& header, const PppoeTags& tags);
  void PppoeReceivePadt(const PppoeHeader& header);
  void PppoeReceiveSession(const PppoeFrame& frame);
  bool AnswersLastRequest(const PppoeTags& tags) const;

  void BeginStep(PPPOEState step);
  void SendStep();
  void Send(const PppoePeer& to, PppoeCode code, ByteSpan payload);

  const EthernetAddress own_address_;
  const FrameSender sender_;
  PPPOEState state_ = PPPOEState::kIdle;
  int resends_ = 0;
  uint32_t host_uniq_ = 0;
  PppoePeer peer_;
  Bytes ac_cookie_;
  PppLink link_;
};

}  // namespace foyer
