// The way from an adapter to the update server: a link, a name lookup and an HTTP connection.
#pragma once

#include <memory>
#include <variant>

#include "update/net/client/http_session.h"
#include "update/net/ppp/pppoe_context.h"

namespace foyer {

struct DhcpConfig {};

struct FixedConfig {
  IpLink link;
  Ipv4Address dns_server;
};

using ConnectionConfig = std::variant<DhcpConfig, PppoeConfig, FixedConfig>;

// Destroying it closes everything.
struct NetConnection {
  std::unique_ptr<PppoeContext> pppoe;  // Null on other links.
  std::optional<HttpSession> http;      // Always there once connected.
};

// When the first adapter gives no link, the second is tried. With a fixed address, any failure counts as
// that.
Result<std::unique_ptr<NetConnection>> NetConnect(const ConnectionConfig& config, std::string_view host);

}  // namespace foyer
