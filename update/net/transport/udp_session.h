// Datagrams to and from one remote port.
#pragma once

#include "platform/support/bytes.h"
#include "platform/uefi/udp4.h"
#include "update/net/transport/completion.h"
#include "update/net/transport/ip_link.h"

namespace foyer {

// Each wait gives kTimeout after 10 seconds, and the session is then closed.
class Udp4pack {
 public:
  Status OpenUdpSession(Handle adapter, const IpLink& link, const Ipv4Address& remote, uint16_t port);

  Status UdpTransmit(ByteSpan datagram);
  // The first fragment of the next datagram.
  Result<Bytes> UDPReceive();

 private:
  uefi::Udp4SessionData session_{};
  Completion completion_;
  ServiceChild<uefi::Udp4Protocol> udp_;
};

}  // namespace foyer
