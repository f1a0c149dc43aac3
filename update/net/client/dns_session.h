// Resolves host names with one DNS server.
#pragma once

#include "update/net/transport/udp_session.h"

namespace foyer {

// A number that differs from call to call, made from the real-time clock. Not for secrets.
uint32_t DnsTransactionId();

class DnsSession {
 public:
  Status DNSConnect(Handle adapter, const IpLink& link, const Ipv4Address& server);

  // One question, one reply. kTimeout for a silent server, kNotFound for a reply without an address.
  Result<Ipv4Address> DNS_GetIPbyName(std::string_view host);
  Result<Ipv4Address> DNS_GetIdxIPbyName();

 private:
  Udp4pack udp_;
};

}  // namespace foyer
