// A network adapter with the platform's IPv4 stack on it, and whatever peers a test puts behind it.
//
// The protocols are simulated at the level of their requests: a datagram or an HTTP request goes to a
// function, whose answer comes back. Only MNP deals in frames.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/support/bytes.h"
#include "update/net/transport/ip_link.h"

namespace foyer::sim {

class NetworkAdapter {
 public:
  static constexpr EthernetAddress kAddress = {2, 0, 0, 0, 0, 1};

  // A reply that says "Connection: close" ends its connection too, though the FIN comes late: the
  // client sees it only by reading the header.
  struct TcpReply {
    enum class Then { kStay, kClose, kReset };

    std::string bytes;
    Then then = Then::kStay;
    std::vector<size_t> segment_ends;  // Offsets in `bytes`: no receive takes bytes from both sides of one.
    // A slow server: each segment after the first arrives this long after the client asked for it.
    std::chrono::microseconds segment_gap{};
  };

  // Plugs a new one in, with silence behind it.
  static NetworkAdapter& Add();

  // Hands a frame to the users of MNP, a moment later.
  void Deliver(const Bytes& frame);

  Handle handle = nullptr;

  std::optional<IpLink> lease;
  std::function<std::optional<Bytes>(const Ipv4Address& to, ByteSpan datagram)> on_datagram;
  std::function<TcpReply(const std::string& request)> on_request;  // Without it, no connection comes about.
  std::function<void(ByteSpan frame)> on_frame;

  // What the last TCP connection was made with.
  IpLink tcp_link{};
  Ipv4Address tcp_server{};
  int tcp_connections = 0;
  int tcp_requests_reset = 0;  // Sent after the server had ended their connection.
  // How our side ended connections that the server had not reset. One that is only taken down is dropped:
  // the server is never told, and goes on sending to it.
  int tcp_closed = 0;
  int tcp_aborted = 0;
  int tcp_dropped = 0;

  class Instance;
  std::vector<Instance*> instances;  // Those not yet destroyed.
};

}  // namespace foyer::sim
