// One TCP connection.
#pragma once

#include "platform/support/bytes.h"
#include "platform/uefi/tcp4.h"
#include "update/net/transport/completion.h"
#include "update/net/transport/ip_link.h"

namespace foyer {

// A wait that runs out gives kTimeout, and the connection is then reset. Each request of the connection may
// take 30 seconds; a receive ends at the deadline that its caller gives.
class Tcp4pack {
 public:
  static constexpr std::chrono::seconds kWaitLimit{30};

  Tcp4pack() = default;
  Tcp4pack(const Tcp4pack&) = delete;
  Tcp4pack& operator=(const Tcp4pack&) = delete;
  ~Tcp4pack() { AbortTcpSession(); }

  // Resets the connection that there was.
  Status OpenTcpSession(Handle adapter, const IpLink& link, const Ipv4Address& remote, uint16_t port);
  // Ends the connection in agreement with the peer.
  Status CloseTcpSession();
  // Ends the connection at once, and says so to the peer with a reset, which would otherwise go on sending
  // for minutes: the stack forgets a connection that is only taken down.
  void AbortTcpSession();

  // The connection is there, and the peer has not closed its end: a request would reach it. Without the
  // state from the stack, it is taken to be so.
  bool CanCarryRequest();

  Status Transmit(ByteSpan data);
  // Gives the part of `buffer` that was filled, which is never empty. kConnectionFin once the peer is done.
  // A caller that receives in turns shares one deadline among them, which the peer cannot stretch.
  Result<ByteSpan> Receive(MutableByteSpan buffer, Deadline& deadline);

 private:
  Status Connect(const IpLink& link, const Ipv4Address& remote, uint16_t port);
  // Runs a request of the connection; one that outlasts its limit resets it.
  template <class Function, class Token, class Limit>
  Status Run(Function uefi::Tcp4Protocol::* start, Token& token, Limit&& limit);
  void SendReset();

  Completion completion_;
  Completion reset_;  // Apart, since a request that has run out may still hold the other.
  ServiceChild<uefi::Tcp4Protocol> tcp_;
};

}  // namespace foyer
