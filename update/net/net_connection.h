// The way from an adapter to the update server: a link, a name lookup and an HTTP connection.
#pragma once

#include <memory>
#include <variant>

#include "update/net/client/http_session.h"
#include "update/net/net_protocols.h"
#include "update/net/ppp/pppoe_context.h"

namespace foyer {

struct DhcpConfig {};

struct FixedConfig {
  IpLink link;
  Ipv4Address dns_server;
};

using ConnectionConfig = std::variant<DhcpConfig, PppoeConfig, FixedConfig>;

// Reaches the client only through the tables of its protocols, which are installed for as long as it lives.
// Destroying it stops the link and removes them.
struct NetConnection {
  NetConnection(const NetConnection&) = delete;
  NetConnection& operator=(const NetConnection&) = delete;
  ~NetConnection();

  std::unique_ptr<NetProtocols> protocols;
  PppoeContext* pppoe = nullptr;       // Null on other links.
  ZevoHttpSession* session = nullptr;  // Also the download protocol's, once connected.
  HttpSession* http = nullptr;         // The session behind it.

 private:
  friend Result<std::unique_ptr<NetConnection>> NetConnect(const ConnectionConfig&, std::string_view);
  explicit NetConnection(std::unique_ptr<NetProtocols> installed) : protocols(std::move(installed)) {}
};

// When the first adapter gives no link, the second is tried. With a fixed address, any failure counts as
// that.
Result<std::unique_ptr<NetConnection>> NetConnect(const ConnectionConfig& config, std::string_view host);

}  // namespace foyer
