#include "update/net/net_protocols.h"

#include <vector>

#include "engine/core/engine_state.h"
#include "platform/support/protocol.h"
#include "platform/uefi/boot_services.h"
#include "platform/uefi/dhcp4.h"
#include "platform/uefi/managed_network.h"
#include "platform/uefi/tcp4.h"
#include "platform/uefi/udp4.h"
#include "update/net/client/dns_session.h"
#include "update/net/client/http_session.h"
#include "update/net/ppp/pppoe_context.h"
#include "update/net/transport/cable.h"

namespace foyer {

struct ZevoDnsSession {
  IpLink link;
  Ipv4Address server;
  DnsSession dns;
};

struct ZevoHttpSession {
  IpLink link;
  Ipv4Address server;
  std::string host;
  std::optional<HttpSession> http;
  std::optional<IdxRecord> newest;
};

namespace {

Status GiveHandles(const Guid& service_binding, size_t* count, Handle** handles, const char16_t* failure) {
  if (!count || !handles) return Status::kInvalidParameter;
  return Logged(failure, Boot().LocateHandleBuffer(uefi::LocateSearchType::kByProtocol, &service_binding,
                                                   nullptr, count, handles));
}

// The route with a gateway, when the configuration has one.
IpLink LinkOf(const Ipv4Address& local, const Ipv4Address& mask, const CableResult* config) {
  IpLink link{.address = local, .subnet_mask = mask, .gateway = kNoAddress};
  if (!config || !config->RouteTable) return link;
  for (const uefi::Ip4Route& route : std::span(config->RouteTable, config->RouteTableSize)) {
    if (route.gateway != kNoAddress) link.gateway = route.gateway;
  }
  return link;
}

// Sessions are kept by the service that made them, so that none outlives the protocols.
template <class Session>
class Sessions {
 public:
  Session* Add(std::unique_ptr<Session> session) { return owned_.emplace_back(std::move(session)).get(); }
  bool Holds(const Session* session) const {
    return session && std::ranges::contains(owned_, session, &std::unique_ptr<Session>::get);
  }
  void Remove(const Session* session) {
    std::erase_if(owned_, [&](const auto& owned) { return owned.get() == session; });
  }
  void Clear() { owned_.clear(); }

 private:
  std::vector<std::unique_ptr<Session>> owned_;
};

struct CableService : ZevoCableProtocol {
  CableService() : ZevoCableProtocol{EngineImageHandle, CableDeviceHandle, Start, Stop} {}

  static Status EFIAPI CableDeviceHandle(ZevoCableProtocol*, size_t* count, uefi::Handle** handles) {
    return GiveHandles(uefi::Dhcp4Protocol::kServiceBindingGuid, count, handles,
                       u"Locate Handle Buffer support Ip4 Config2 = %r\n");
  }

  static Status EFIAPI Start(ZevoCableProtocol* self, uefi::Handle controller, CableResult* result) {
    if (!controller || !result) {
      DebugPrint(u"Cable_Init invalid parameters!\n");
      return Status::kInvalidParameter;
    }
    const IpLink link = TRY(Cable_Init(controller));
    auto& service = *static_cast<CableService*>(self);
    service.route = {.subnet = kNoAddress, .mask = kNoAddress, .gateway = link.gateway};
    *result = {.StationAddress = link.address,
               .SubnetMask = link.subnet_mask,
               .RouteTableSize = 1,
               .RouteTable = &service.route};
    return Status::kSuccess;
  }

  // The stack keeps no lease for us, so there is nothing to give back.
  static Status EFIAPI Stop(ZevoCableProtocol*) { return Status::kSuccess; }

  uefi::Ip4Route route{};
};

struct PppoeService : ZevoPppoeProtocol {
  PppoeService()
      : ZevoPppoeProtocol{EngineImageHandle, nullptr,      PppoeDeviceHandle, Init,
                          PppoeDiscovery,    PppoeSession, PPPOE_Stop} {}

  static PppoeService& Of(ZevoPppoeProtocol* self) { return *static_cast<PppoeService*>(self); }

  static Status EFIAPI PppoeDeviceHandle(ZevoPppoeProtocol*, size_t* count, uefi::Handle** handles) {
    return GiveHandles(uefi::ManagedNetworkProtocol::kServiceBindingGuid, count, handles,
                       u"Error: Locate Handle Buffer = %r\n");
  }

  static Status EFIAPI Init(ZevoPppoeProtocol* self, uefi::Handle controller, PppoeContext** context,
                            const PppoeConfig* config) {
    if (!controller) return Status::kAborted;
    if (!context || !config) return Status::kInvalidParameter;
    auto made = std::make_unique<PppoeContext>();
    const Status status = made->PPPOEInit(controller, *config);
    // A context that failed is kept too: the caller stops it like any other.
    *context = Of(self).contexts.Add(std::move(made));
    return status;
  }

  static Status EFIAPI PppoeDiscovery(ZevoPppoeProtocol* self, PppoeContext* context) {
    if (!Of(self).contexts.Holds(context)) return Status::kInvalidParameter;
    return context->Discovery();
  }

  static Status EFIAPI PppoeSession(ZevoPppoeProtocol* self, PppoeContext* context, Ipv4Address* local,
                                    Ipv4Address* dns_server) {
    if (!Of(self).contexts.Holds(context) || !local || !dns_server) return Status::kInvalidParameter;
    const PppAddresses addresses = TRY(context->Session());
    *local = addresses.own;
    *dns_server = addresses.dns_server;
    return Status::kSuccess;
  }

  static Status EFIAPI PPPOE_Stop(ZevoPppoeProtocol* self, PppoeContext* context) {
    if (!Of(self).contexts.Holds(context)) return Status::kInvalidParameter;
    Of(self).contexts.Remove(context);
    return Status::kSuccess;
  }

  Sessions<PppoeContext> contexts;
};

struct DnsService : ZevoDnsProtocol {
  DnsService()
      : ZevoDnsProtocol{EngineImageHandle, nullptr,     DNSDeviceHandle, DNSInit,
                        DNSConnect,        GetIPbyName, GetIdxIPbyName} {}

  static DnsService& Of(ZevoDnsProtocol* self) { return *static_cast<DnsService*>(self); }

  static Status EFIAPI DNSDeviceHandle(ZevoDnsProtocol*, size_t* count, uefi::Handle** handles) {
    return GiveHandles(uefi::Udp4Protocol::kServiceBindingGuid, count, handles,
                       u"DNS : Locate Handle Buffer = %r\n");
  }

  static Status EFIAPI DNSInit(ZevoDnsProtocol* self, ZevoDnsSession** session, const Ipv4Address* local,
                               const Ipv4Address* subnet_mask, const Ipv4Address* dns_server) {
    DebugPrint(u"DNS Init Start\n");
    if (!session || !local || !subnet_mask || !dns_server) return Status::kInvalidParameter;
    auto made = std::make_unique<ZevoDnsSession>();
    made->link = LinkOf(*local, *subnet_mask, nullptr);
    made->server = *dns_server;
    *session = Of(self).sessions.Add(std::move(made));
    return Status::kSuccess;
  }

  static Status EFIAPI DNSConnect(ZevoDnsProtocol* self, uefi::Handle device, const CableResult* config,
                                  ZevoDnsSession* session) {
    if (!device) return Status::kAborted;
    if (!Of(self).sessions.Holds(session)) return Status::kInvalidParameter;
    const IpLink link = LinkOf(session->link.address, session->link.subnet_mask, config);
    return session->dns.DNSConnect(device, link, session->server);
  }

  static Status EFIAPI GetIPbyName(ZevoDnsProtocol* self, ZevoDnsSession* session, const char* host,
                                   Ipv4Address* found) {
    if (!Of(self).sessions.Holds(session) || !host || !found) return Status::kInvalidParameter;
    return Of(self).Answer(session, session->dns.DNS_GetIPbyName(host), *found);
  }

  static Status EFIAPI GetIdxIPbyName(ZevoDnsProtocol* self, ZevoDnsSession* session, Ipv4Address* found) {
    if (!Of(self).sessions.Holds(session) || !found) return Status::kInvalidParameter;
    return Of(self).Answer(session, session->dns.DNS_GetIdxIPbyName(), *found);
  }

  // A session asks one question, so its instance need not stay open.
  Status Answer(ZevoDnsSession* session, const Result<Ipv4Address>& answer, Ipv4Address& found) {
    sessions.Remove(session);
    if (answer) found = *answer;
    return answer.status();
  }

  Sessions<ZevoDnsSession> sessions;
};

Status EFIAPI ParseIpv4Slot(const char16_t* text, Ipv4Address* address) {
  if (!text || !address) return Status::kSuccess;
  if (const std::optional<Ipv4Address> parsed = ParseIpv4Text(text)) *address = *parsed;
  return Status::kSuccess;
}

struct HttpService : ZevoHttpProtocol {
  HttpService()
      : ZevoHttpProtocol{.ImageHandle = EngineImageHandle,
                         .DeviceHandle = HttpDeviceHandle,
                         .ParseIpv4 = ParseIpv4Slot,
                         .HTTPInit = HTTPInit,
                         .HTTPConnect = HTTPConnect,
                         .GetIdx = GET_Idx,
                         .Disconnect = HttpDisconnect} {}

  static HttpService& Of(ZevoHttpProtocol* self) { return *static_cast<HttpService*>(self); }

  static Status EFIAPI HttpDeviceHandle(ZevoHttpProtocol*, size_t* count, uefi::Handle** handles) {
    return GiveHandles(uefi::Tcp4Protocol::kServiceBindingGuid, count, handles,
                       u"Locate Handle Buffer = %r\n");
  }

  static Status EFIAPI HTTPInit(ZevoHttpProtocol* self, ZevoHttpSession** session, const Ipv4Address* local,
                                const Ipv4Address* subnet_mask, const Ipv4Address* server, const char* host) {
    DebugPrint(u"HTTP Init Start\n");
    if (!session || !local || !subnet_mask || !server || !host) return Status::kInvalidParameter;
    auto made = std::make_unique<ZevoHttpSession>();
    made->link = LinkOf(*local, *subnet_mask, nullptr);
    made->server = *server;
    made->host = host;
    *session = Of(self).sessions.Add(std::move(made));
    return Status::kSuccess;
  }

  static Status EFIAPI HTTPConnect(ZevoHttpProtocol* self, uefi::Handle device, const CableResult* config,
                                   ZevoHttpSession* session) {
    if (!device) return Status::kAborted;
    if (!Of(self).sessions.Holds(session)) return Status::kInvalidParameter;
    const IpLink link = LinkOf(session->link.address, session->link.subnet_mask, config);
    session->http.emplace(device, link, session->server, session->host);
    return session->http->HTTPConnect();
  }

  static Status EFIAPI GET_Idx(ZevoHttpProtocol* self, ZevoHttpSession* session, const char* path,
                               const IdxRecord** newest) {
    if (!Of(self).Connected(session) || !path || !newest) return Status::kInvalidParameter;
    session->newest = TRY(session->http->GET_Idx(path));
    *newest = session->newest ? &*session->newest : nullptr;
    return Status::kSuccess;
  }

  static Status EFIAPI HttpDisconnect(ZevoHttpProtocol* self, ZevoHttpSession* session) {
    if (!Of(self).Connected(session)) return Status::kInvalidParameter;
    return session->http->HttpDisconnect();
  }

  bool Connected(const ZevoHttpSession* session) const { return sessions.Holds(session) && session->http; }

  Sessions<ZevoHttpSession> sessions;
};

struct DownloadService : ZevoDownloadProtocol {
  explicit DownloadService(const HttpService& http)
      : ZevoDownloadProtocol{nullptr, DownloadFile, GetDownloadProgress}, http_(http) {}

  static DownloadService& Of(ZevoDownloadProtocol* self) { return *static_cast<DownloadService*>(self); }

  static Status EFIAPI DownloadFile(ZevoDownloadProtocol* self, const char* path, uint8_t unzip,
                                    uint8_t copy_to_usb, void** image, size_t* size) {
    if (!path) return Status::kInvalidParameter;
    if (!Of(self).http_.Connected(self->Session) || !image || !size) return Status::kNotReady;
    PoolBuffer download =
        TRY(self->Session->http->Download_File(path, {.unzip = unzip != 0, .copy_to_usb = copy_to_usb != 0}));
    *size = download.size();
    *image = download.Release();
    return Status::kSuccess;
  }

  static Status EFIAPI GetDownloadProgress(ZevoDownloadProtocol* self, uint64_t* expected,
                                           uint64_t* received) {
    if (!expected || !received) return Status::kInvalidParameter;
    const DownloadProgress progress = Of(self).http_.Connected(self->Session)
                                          ? self->Session->http->GetDownloadProgress()
                                          : DownloadProgress{};
    *expected = progress.expected;
    *received = progress.received;
    return Status::kSuccess;
  }

 private:
  const HttpService& http_;
};

}  // namespace

struct NetProtocols::Services {
  CableService cable;
  PppoeService pppoe;
  DnsService dns;
  HttpService http;
  DownloadService download{http};

  // In the order of installation.
  std::vector<std::pair<const Guid*, void*>> Interfaces() {
    return {{&ZevoDnsProtocol::kGuid, &dns},
            {&ZevoHttpProtocol::kGuid, &http},
            {&ZevoPppoeProtocol::kGuid, &pppoe},
            {&ZevoCableProtocol::kGuid, &cable},
            {&ZevoDownloadProtocol::kGuid, &download}};
  }
};

NetProtocols::NetProtocols(std::unique_ptr<Services> services) : services_(std::move(services)) {}

Result<std::unique_ptr<NetProtocols>> NetProtocols::NetOpenProtocols() {
  std::unique_ptr<NetProtocols> protocols(new NetProtocols(std::make_unique<Services>()));
  TRY(protocols->Install());
  TRY(protocols->Open());
  return protocols;
}

Status NetProtocols::Install() {
  for (const auto& [guid, interface] : services_->Interfaces()) {
    TRY(Logged(u"Install network protocols = %r\n", InstallProtocol(handle_, *guid, interface)));
  }
  services_->pppoe.Handle = handle_;
  services_->dns.Handle = handle_;
  services_->http.Handle = handle_;
  return Status::kSuccess;
}

Status NetProtocols::Open() {
  const auto open = [&]<class Protocol>(Protocol*& interface) {
    return Boot().OpenProtocol(handle_, &Protocol::kGuid, reinterpret_cast<void**>(&interface),
                               EngineImageHandle, handle_, uefi::kOpenByDriver);
  };
  TRY(open(dns));
  TRY(open(http));
  TRY(open(pppoe));
  TRY(open(cable));
  return open(download);
}

NetProtocols::~NetProtocols() {
  // The sessions end while their protocols are still there, in the order they were built on each other.
  services_->download.Session = nullptr;
  services_->http.sessions.Clear();
  services_->dns.sessions.Clear();
  services_->pppoe.contexts.Clear();
  for (const auto& [guid, interface] : services_->Interfaces()) {
    IgnoreStatus(Boot().CloseProtocol(handle_, guid, EngineImageHandle, handle_));
    IgnoreStatus(Boot().UninstallProtocolInterface(handle_, guid, interface));
  }
}

HttpSession* NetProtocols::HttpOf(ZevoHttpSession* session) const {
  return services_->http.Connected(session) ? &*session->http : nullptr;
}

}  // namespace foyer
