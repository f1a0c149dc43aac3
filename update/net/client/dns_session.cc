#include "update/net/client/dns_session.h"

#include "platform/settings.h"
#include "update/net/client/dns_message.h"

namespace foyer {
namespace {

constexpr uint16_t kDnsPort = 53;

}  // namespace

uint32_t DnsTransactionId() {
  uefi::Time now{};
  IgnoreStatus(Runtime().GetTime(&now, nullptr));
  const uint32_t clock = ~uint32_t{now.hour} << 24 | now.day << 16 | now.minute << 8 | now.second;
  return clock ^ now.year << 7 ^ now.nanosecond;
}

Status DnsSession::DNSConnect(Handle adapter, const IpLink& link, const Ipv4Address& server) {
  DebugPrint(u"DNS Connect start\n");
  return udp_.OpenUdpSession(adapter, link, server, kDnsPort);
}

Result<Ipv4Address> DnsSession::DNS_GetIPbyName(std::string_view host) {
  const uint16_t id = DnsTransactionId();
  DebugPrint(u"DNS_GetIPbyName TransactionID = %X\n", id);
  const Bytes query = TRY(BuildDnsQuery(id, host));
  TRY(Logged(u"DNSTransmit Fail\n", udp_.UdpTransmit(query)));
  const Bytes reply = TRY(Logged(u"DNS Receive Fail: %r\n", udp_.UDPReceive()));
  DebugPrint(u"RxData size = %d\n", reply.size());
  return ParseDnsAnswer(query, reply);
}

Result<Ipv4Address> DnsSession::DNS_GetIdxIPbyName() { return DNS_GetIPbyName(settings::kIndexHost); }

}  // namespace foyer
