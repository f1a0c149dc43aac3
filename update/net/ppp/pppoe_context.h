// Runs the PPPoE client on an adapter. Call PPPOEInit, Discovery and Session in that order; the link then
// stays up, and answers the peer, until the context is destroyed, which ends it with LCP and a PADT.
#pragma once

#include "platform/support/wait.h"
#include "update/net/ppp/pppoe_client.h"
#include "update/net/transport/frame_port.h"

namespace foyer {

struct PppAddresses {
  Ipv4Address own;
  Ipv4Address dns_server;  // 0.0.0.0 when the peer named none.
};

class PppoeContext {
 public:
  PppoeContext() = default;
  ~PppoeContext();

  Status PPPOEInit(Handle adapter, const PppoeConfig& config);
  // kUnsupported when no concentrator gives us a session.
  Status Discovery();
  // Publishes ZevoPppoeData. kInvalidParameter when the account is refused, kUnsupported when the peer ends
  // the link, kTimeout when the link is not open 30 seconds after the start.
  Result<PppAddresses> Session();

 private:
  // The client's state changes in notify functions, so `done` runs with those kept out.
  Status PollUntil(Deadline& deadline, const std::function<bool()>& done);
  void EndLink();
  void OnFrame(ByteSpan frame);
  bool LinkEnded();
  Status ReportFailure();
  Status PublishPppoeData();

  FramePort port_;
  std::optional<PppoeClient> client_;
  Event timer_;
  bool published_ = false;
};

}  // namespace foyer
