#include "update/net/net_connection.h"

#include "platform/settings.h"
#include "platform/support/protocol.h"
#include "platform/uefi/dhcp4.h"
#include "update/net/client/dns_session.h"
#include "update/net/transport/cable.h"

namespace foyer {
namespace {

constexpr size_t kMaxAdapters = 2;
constexpr int kDnsRetries = 2;

Ipv4Address DefaultDnsServer() { return ParseIpv4Text(settings::kDefaultDnsServer).value_or(kNoAddress); }

// Adapters have the same place in the handle lists of all protocols.
template <class Protocol>
Result<Handle> AdapterFor(size_t adapter) {
  const std::vector<Handle> handles = LocateHandles(Protocol::kServiceBindingGuid);
  if (adapter >= handles.size()) return Status::kNotFound;
  return handles[adapter];
}

// Gives the first adapter with that protocol on which `attempt` succeeds.
Result<size_t> TryAdapters(const Guid& protocol, const std::function<Status(size_t, Handle)>& attempt) {
  const std::vector<Handle> handles = LocateHandles(protocol);
  Status status = Status::kNotFound;
  for (size_t adapter = 0; adapter < std::min(handles.size(), kMaxAdapters); ++adapter) {
    status = attempt(adapter, handles[adapter]);
    if (Succeeded(status)) return adapter;
  }
  return status;
}

class Connector {
 public:
  Connector(NetConnection& connection, std::string_view host) : connection_(connection), host_(host) {}

  Status operator()(const DhcpConfig&) {
    const size_t adapter =
        TRY(TryAdapters(uefi::Dhcp4Protocol::kServiceBindingGuid, [&](size_t, Handle handle) {
          link_ = TRY(Logged(u"zevocable->Start = %r\n", Cable_Init(handle)));
          return Status::kSuccess;
        }));
    return ReachServer(adapter, DefaultDnsServer());
  }

  Status operator()(const PppoeConfig& config) {
    PppAddresses addresses;
    const size_t adapter =
        TRY(TryAdapters(uefi::ManagedNetworkProtocol::kServiceBindingGuid, [&](size_t, Handle handle) {
          auto context = std::make_unique<PppoeContext>();
          TRY(Logged(u"zevopppoe->PPPOEInit = %r\n", context->PPPOEInit(handle, config)));
          TRY(Logged(u"zevopppoe->Discovery = %r\n", context->Discovery()));
          addresses = TRY(Logged(u"zevopppoe->Session = %r\n", context->Session()));
          connection_.pppoe = std::move(context);
          return Status::kSuccess;
        }));
    link_ = {.address = addresses.own, .subnet_mask = kHostOnlyMask, .gateway = kNoAddress};
    return ReachServer(adapter,
                       addresses.dns_server == kNoAddress ? DefaultDnsServer() : addresses.dns_server);
  }

  Status operator()(const FixedConfig& config) {
    link_ = config.link;
    const auto attempt = [&](size_t adapter, Handle) { return ReachServer(adapter, config.dns_server); };
    return TryAdapters(uefi::Ip4ConfigProtocol::kGuid, attempt).status();
  }

 private:
  Result<Ipv4Address> LookUpHost(Handle adapter, Ipv4Address dns_server) const {
    for (int retries = 0;; ++retries, dns_server = DefaultDnsServer()) {
      DnsSession dns;
      TRY(Logged(u"zevodns->DNSConnect = %r\n", dns.DNSConnect(adapter, link_, dns_server)));
      const Result<Ipv4Address> found = Logged(u"zevodns->GetIPbyName = %r\n", dns.DNS_GetIPbyName(host_));
      if (found.status() != Status::kTimeout || retries == kDnsRetries) return found;
    }
  }

  Status ReachServer(size_t adapter, const Ipv4Address& dns_server) {
    const Handle udp =
        TRY(Logged(u"zevodns->DNSDeviceHandle = %r\n", AdapterFor<uefi::Udp4Protocol>(adapter)));
    const Ipv4Address server = TRY(LookUpHost(udp, dns_server));
    const Handle tcp = TRY(Logged(u"zevohttp->DeviceHandle = %r\n", AdapterFor<uefi::Tcp4Protocol>(adapter)));
    connection_.http.emplace(tcp, link_, server, host_);
    return Logged(u"zevohttp->HTTPConnect = %r\n", connection_.http->HTTPConnect());
  }

  NetConnection& connection_;
  const std::string_view host_;
  IpLink link_{};
};

}  // namespace

Result<std::unique_ptr<NetConnection>> NetConnect(const ConnectionConfig& config, std::string_view host) {
  auto connection = std::make_unique<NetConnection>();
  TRY(std::visit(Connector(*connection, host), config));
  return connection;
}

}  // namespace foyer
