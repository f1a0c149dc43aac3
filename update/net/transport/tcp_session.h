// One TCP connection.
#pragma once

#include "platform/support/bytes.h"
#include "platform/uefi/tcp4.h"
#include "update/net/transport/completion.h"
#include "update/net/transport/ip_link.h"

namespace foyer {

// Each wait gives kTimeout after 30 seconds, and the connection is then gone.
class Tcp4pack {
 public:
  // Drops the connection that there was.
  Status OpenTcpSession(Handle adapter, const IpLink& link, const Ipv4Address& remote, uint16_t port);
  // Ends the connection in agreement with the peer. Destroying the session resets it instead.
  Status CloseTcpSession();

  // The connection is there, and the peer has not closed its end: a request would reach it. Without the
  // state from the stack, it is taken to be so.
  bool CanCarryRequest();

  Status Transmit(ByteSpan data);
  // Gives the part of `buffer` that was filled, which is never empty. kConnectionFin once the peer is done.
  Result<ByteSpan> Receive(MutableByteSpan buffer);

 private:
  Status Connect(const IpLink& link, const Ipv4Address& remote, uint16_t port);

  Completion completion_;
  ServiceChild<uefi::Tcp4Protocol> tcp_;
};

}  // namespace foyer
