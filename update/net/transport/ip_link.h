// Our IPv4 addresses on an adapter. The stack keeps none of them: each session is given them anew.
#pragma once

#include <optional>
#include <string_view>

#include "update/net/transport/net_log.h"
#include "update/net/transport/service_child.h"

namespace foyer {

inline constexpr Ipv4Address kNoAddress = {};
inline constexpr Ipv4Address kHostOnlyMask = {255, 255, 255, 255};

struct IpLink {
  Ipv4Address address;
  Ipv4Address subnet_mask;
  Ipv4Address gateway;  // kNoAddress when there is none.
};

// Four decimal numbers below 256 with dots between them. White space may come before and after.
std::optional<Ipv4Address> ParseIpv4Text(std::u16string_view text);

// For a configured UDP or TCP instance.
template <class Protocol>
Status AddDefaultRoute(const ServiceChild<Protocol>& instance, const IpLink& link) {
  if (link.gateway == kNoAddress) return Status::kSuccess;
  return instance->Routes(instance.get(), /*remove=*/false, &kNoAddress, &kNoAddress, &link.gateway);
}

}  // namespace foyer
