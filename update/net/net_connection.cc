#include "update/net/net_connection.h"

#include "platform/settings.h"
#include "platform/support/pool.h"
#include "platform/support/protocol.h"
#include "platform/uefi/dhcp4.h"

namespace foyer {
namespace {

constexpr size_t kMaxAdapters = 2;
constexpr int kDnsRetries = 2;

Ipv4Address DefaultDnsServer() { return ParseIpv4Text(settings::kDefaultDnsServer).value_or(kNoAddress); }

// Adapters have the same place in the handle lists of all protocols.
template <class Protocol>
Result<std::vector<Handle>> DeviceHandles(Protocol* protocol, auto Protocol::* slot,
                                          const char16_t* failure) {
  size_t count = 0;
  PoolPtr<Handle> handles;
  TRY(Logged(failure, (protocol->*slot)(protocol, &count, std::out_ptr(handles))));
  return std::vector<Handle>(handles.get(), handles.get() + count);
}

Result<Handle> AdapterIn(Result<std::vector<Handle>> handles, size_t adapter) {
  const std::vector<Handle> found = TRY(std::move(handles));
  if (adapter >= found.size()) return Status::kNotFound;
  return found[adapter];
}

// Gives the first of the first two adapters on which `attempt` succeeds.
Result<size_t> TryAdapters(const std::vector<Handle>& handles,
                           const std::function<Status(size_t, Handle)>& attempt) {
  Status status = Status::kNotFound;
  for (size_t adapter = 0; adapter < std::min(handles.size(), kMaxAdapters); ++adapter) {
    status = attempt(adapter, handles[adapter]);
    if (Succeeded(status)) return adapter;
  }
  return status;
}

class Connector {
 public:
  Connector(NetConnection& connection, std::string_view host)
      : connection_(connection), protocols_(*connection.protocols), host_(host) {}

  Status operator()(const DhcpConfig&) {
    ZevoCableProtocol* cable = protocols_.cable;
    const std::vector<Handle> handles =
        TRY(DeviceHandles(cable, &ZevoCableProtocol::DeviceHandle, u"zevocable->DeviceHandle = %r\n"));
    const size_t adapter = TRY(TryAdapters(handles, [&](size_t, Handle handle) {
      return Logged(u"zevocable->Start = %r\n", cable->Start(cable, handle, &config_));
    }));
    link_ = {.address = config_.StationAddress, .subnet_mask = config_.SubnetMask};
    return ReachServer(adapter, DefaultDnsServer(), &config_);
  }

  Status operator()(const PppoeConfig& config) {
    ZevoPppoeProtocol* pppoe = protocols_.pppoe;
    const std::vector<Handle> handles =
        TRY(DeviceHandles(pppoe, &ZevoPppoeProtocol::DeviceHandle, u"zevopppoe->DeviceHandle = %r\n"));
    Ipv4Address dns_server = kNoAddress;
    const size_t adapter = TRY(TryAdapters(handles, [&](size_t, Handle handle) {
      PppoeContext* context = nullptr;
      const Status status = StartPppoe(handle, config, context, dns_server);
      if (Failed(status)) {
        IgnoreStatus(pppoe->Stop(pppoe, context));
      } else {
        connection_.pppoe = context;
      }
      return status;
    }));
    return ReachServer(adapter, dns_server == kNoAddress ? DefaultDnsServer() : dns_server, nullptr);
  }

  Status operator()(const FixedConfig& config) {
    link_ = config.link;
    route_ = {.subnet = kNoAddress, .mask = kNoAddress, .gateway = config.link.gateway};
    config_ = {.StationAddress = link_.address,
               .SubnetMask = link_.subnet_mask,
               .RouteTableSize = 1,
               .RouteTable = &route_};
    const auto attempt = [&](size_t adapter, Handle) {
      return ReachServer(adapter, config.dns_server, &config_);
    };
    return TryAdapters(LocateHandles(uefi::Ip4ConfigProtocol::kGuid), attempt).status();
  }

 private:
  Status StartPppoe(Handle handle, const PppoeConfig& config, PppoeContext*& context,
                    Ipv4Address& dns_server) {
    ZevoPppoeProtocol* pppoe = protocols_.pppoe;
    TRY(Logged(u"zevopppoe->PPPOEInit = %r\n", pppoe->PPPOEInit(pppoe, handle, &context, &config)));
    TRY(Logged(u"zevopppoe->Discovery = %r\n", pppoe->Discovery(pppoe, context)));
    Ipv4Address own = kNoAddress;
    TRY(Logged(u"zevopppoe->Session = %r\n", pppoe->Session(pppoe, context, &own, &dns_server)));
    link_ = {.address = own, .subnet_mask = kHostOnlyMask, .gateway = kNoAddress};
    return Status::kSuccess;
  }

  Result<Ipv4Address> LookUpHost(Handle adapter, Ipv4Address dns_server, const CableResult* config) const {
    ZevoDnsProtocol* dns = protocols_.dns;
    for (int retries = 0;; ++retries, dns_server = DefaultDnsServer()) {
      ZevoDnsSession* session = nullptr;
      TRY(Logged(u"zevodns->DNSInit = %r\n",
                 dns->DNSInit(dns, &session, &link_.address, &link_.subnet_mask, &dns_server)));
      TRY(Logged(u"zevodns->DNSConnect = %r\n", dns->DNSConnect(dns, adapter, config, session)));
      Ipv4Address found = kNoAddress;
      const std::string host(host_);
      const Status status =
          Logged(u"zevodns->GetIPbyName = %r\n", dns->GetIPbyName(dns, session, host.c_str(), &found));
      if (Succeeded(status)) return found;
      if (status != Status::kTimeout || retries == kDnsRetries) return status;
    }
  }

  Status ReachServer(size_t adapter, const Ipv4Address& dns_server, const CableResult* config) {
    ZevoDnsProtocol* dns = protocols_.dns;
    const Handle udp = TRY(AdapterIn(
        DeviceHandles(dns, &ZevoDnsProtocol::DNSDeviceHandle, u"zevodns->DNSDeviceHandle = %r\n"), adapter));
    const Ipv4Address server = TRY(LookUpHost(udp, dns_server, config));

    ZevoHttpProtocol* http = protocols_.http;
    const Handle tcp = TRY(AdapterIn(
        DeviceHandles(http, &ZevoHttpProtocol::DeviceHandle, u"zevohttp->DeviceHandle = %r\n"), adapter));
    ZevoHttpSession* session = nullptr;
    const std::string host(host_);
    TRY(Logged(u"zevohttp->HTTPInit = %r\n",
               http->HTTPInit(http, &session, &link_.address, &link_.subnet_mask, &server, host.c_str())));
    TRY(Logged(u"zevohttp->HTTPConnect = %r\n", http->HTTPConnect(http, tcp, config, session)));
    connection_.session = session;
    connection_.http = protocols_.HttpOf(session);
    protocols_.download->Session = session;
    return Status::kSuccess;
  }

  NetConnection& connection_;
  NetProtocols& protocols_;
  const std::string_view host_;
  IpLink link_{};
  CableResult config_{};
  uefi::Ip4Route route_{};
};

}  // namespace

NetConnection::~NetConnection() {
  if (!protocols) return;
  if (pppoe) {
    IgnoreStatus(protocols->pppoe->Stop(protocols->pppoe, pppoe));
  } else {
    IgnoreStatus(protocols->cable->Stop(protocols->cable));
  }
}

Result<std::unique_ptr<NetConnection>> NetConnect(const ConnectionConfig& config, std::string_view host) {
  std::unique_ptr<NetConnection> connection(new NetConnection(TRY(NetProtocols::NetOpenProtocols())));
  TRY(std::visit(Connector(*connection, host), config));
  return connection;
}

}  // namespace foyer
