// The DHCP, DNS and HTTP servers behind a simulated adapter.
#pragma once

#include <map>

#include "tests/sim/network_adapter.h"
#include "tests/sim/scheduler.h"

namespace foyer::sim {

// The reply to a query, with these answer records.
Bytes DnsReply(ByteSpan query, const std::vector<Bytes>& answers);
// Its owner name is written as `owner`, by default a pointer to the question's name.
inline constexpr uint8_t kQuestionNamePointer[] = {0xC0, 12};
Bytes DnsRecord(uint8_t type, ByteSpan data, ByteSpan owner = kQuestionNamePointer);

// With one deflated entry.
std::string ZipArchive(std::string_view name, ByteSpan contents);

std::string HttpResponse(std::string_view body);

// The bytes of the segments, which the client receives apart.
NetworkAdapter::TcpReply InSegments(const std::vector<std::string>& segments);
// A slow server: after the first segment each comes `gap` later than the client asked for it.
NetworkAdapter::TcpReply Paced(const std::vector<std::string>& segments, Duration gap);
// `start` at once, and then `rest` a byte at a time.
NetworkAdapter::TcpReply Trickled(const std::string& start, std::string_view rest, Duration gap);

struct UpdateSite {
  static constexpr IpLink kLease{{192, 0, 2, 50}, {255, 255, 255, 0}, {192, 0, 2, 1}};
  static constexpr Ipv4Address kServer = {198, 51, 100, 80};

  explicit UpdateSite(NetworkAdapter& adapter = NetworkAdapter::Add());
  UpdateSite(const UpdateSite&) = delete;

  NetworkAdapter& adapter;
  std::map<std::string, NetworkAdapter::TcpReply> replies;  // By path. Any other gets a 404.
  bool dns_is_silent = false;

  std::vector<Ipv4Address> dns_servers_asked;
  std::string last_request;
};

}  // namespace foyer::sim
