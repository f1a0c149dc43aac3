// The network client against peers that behave, fall silent, lose frames and lie.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/engine_state.h"
#include "platform/protocols/pppoe_data.h"
#include "platform/protocols/setup_interface.h"
#include "platform/settings.h"
#include "platform/support/event.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "tests/sim/access_concentrator.h"
#include "tests/sim/firmware.h"
#include "tests/sim/machine.h"
#include "tests/sim/paths.h"
#include "tests/sim/update_site.h"
#include "tests/sim/volume.h"
#include "tools/common/tool.h"
#include "update/net/net_connection.h"

namespace foyer::sim {
namespace {

using Then = NetworkAdapter::TcpReply::Then;

const FixedConfig kFixed{.link = {{10, 1, 1, 9}, {255, 0, 0, 0}, {10, 0, 0, 254}},
                         .dns_server = {10, 0, 0, 53}};

Ipv4Address DefaultDnsServer() { return *ParseIpv4Text(settings::kDefaultDnsServer); }

struct Connection : testing::Test {
  Connection() { EXPECT_EQ(machine.StartDriver(), Status::kSuccess); }

  Status Connect(const ConnectionConfig& config) {
    connection.reset();
    const Duration start = Now();
    auto result = NetConnect(config, "host.invalid");
    seconds = std::chrono::round<std::chrono::seconds>(Now() - start).count();
    const Status status = result.status();
    connection = std::move(result).value_or(nullptr);
    return status;
  }

  Machine machine;
  UpdateSite site;
  std::unique_ptr<NetConnection> connection;
  int seconds = 0;
};

TEST_F(Connection, DownloadsOverANewConnectionWhenTheServerHasHungUp) {
  // Only an update that the flash would take is copied to the sticks.
  const Bytes image = tools::ReadFile(BuildPath("demonstration.cap"));
  site.replies["/a/b.idx"] = {HttpResponse("<version>4024\r\n"), Then::kClose};
  site.replies["/fw.zip"] = {HttpResponse(ZipArchive("x/FW.CAP", image))};
  Volume stick({.bus = Volume::Bus::kUsb}), far_stick({.bus = Volume::Bus::kUsbBehindBridge}), disk;
  stick.Put(u"FW.CAP", Bytes(20'000, 1));

  ASSERT_EQ(Connect(DhcpConfig{}), Status::kSuccess);
  EXPECT_EQ(site.dns_servers_asked, std::vector{DefaultDnsServer()});
  EXPECT_EQ(site.adapter.tcp_server, UpdateSite::kServer);
  EXPECT_EQ(site.adapter.tcp_link.gateway, UpdateSite::kLease.gateway);
  EXPECT_EQ((*connection->http->GET_Idx("/a/b.idx"))->version, 4024u);
  EXPECT_EQ(site.last_request,
            "GET /a/b.idx HTTP/1.1\r\nAccept: */*\r\nAccept-Encoding: identity\r\nHost: host.invalid\r\n"
            "Connection: Keep-Alive\r\n\r\n");

  const auto download = connection->http->Download_File("/fw.zip", {.unzip = true, .copy_to_usb = true});
  ASSERT_TRUE(download);
  EXPECT_TRUE(std::ranges::equal(*download, image));
  EXPECT_EQ(site.adapter.tcp_connections, 2);
  EXPECT_EQ(site.adapter.tcp_requests_reset, 0);
  EXPECT_EQ(stick.Get(u"FW.CAP"), image);
  EXPECT_TRUE(far_stick.List().empty() && disk.List().empty());
  EXPECT_EQ(connection->http->HttpDisconnect(), Status::kSuccess);
  EXPECT_TRUE(site.adapter.instances.empty());
}

// Each request goes on a connection that the server still serves, so none meets a reset.
TEST_F(Connection, OpensANewConnectionOnceTheServerHasClosedOrSaidItWould) {
  const std::string index = "<version>4024\r\n", size = std::to_string(index.size());
  const std::string ok = "HTTP/1.1 200 OK\r\n", header_end = "Content-Length: " + size + "\r\n\r\n" + index;
  const struct {
    NetworkAdapter::TcpReply index_reply;
    int connections;
  } cases[] = {
      {{HttpResponse(index), Then::kClose}, 2},
      {{ok + "Connection: close\r\n" + header_end}, 2},
      {{ok + "connection:  Keep-Alive, CLOSE \r\n" + header_end}, 2},
      {{ok + "Connection: keep-alive\r\nX-Note: Connection: close\r\n" + header_end}, 1},
      {{HttpResponse(index)}, 1},
  };
  site.replies["/fw"] = {HttpResponse("firmware")};
  for (const auto& [index_reply, connections] : cases) {
    site.replies["/a.idx"] = index_reply;
    ASSERT_EQ(Connect(DhcpConfig{}), Status::kSuccess);
    const int before = site.adapter.tcp_connections;
    EXPECT_EQ((*connection->http->GET_Idx("/a.idx"))->version, 4024u) << index_reply.bytes;
    const Result<PoolBuffer> body = connection->http->Download_File("/fw", {});
    ASSERT_TRUE(body) << index_reply.bytes;
    EXPECT_EQ(std::string(std::from_range, *body), "firmware");
    EXPECT_EQ(site.adapter.tcp_connections - before + 1, connections) << index_reply.bytes;
    EXPECT_EQ(site.adapter.tcp_requests_reset, 0) << index_reply.bytes;
  }
}

TEST_F(Connection, HttpServerThatMisbehaves) {
  const std::string ok = "HTTP/1.1 200 OK\r\n", ten = ok + "Content-Length: 10\r\n\r\n";
  const struct {
    NetworkAdapter::TcpReply reply;
    Status status;
    size_t size = 0;
  } cases[] = {
      {{"HTTP/1.1 301 Moved\r\nContent-Length: 0\r\n\r\n"}, kHttpFailure},
      {{ok + "\r\nContent-Length: 1"}, kHttpFailure},
      {{ok + "Content-Length: 10\r\n"}, Status::kTimeout},
      {{"HTTP/\r\n\r\n"}, kHttpFailure},
      {{""}, Status::kTimeout},
      {{ten}, Status::kTimeout},
      {{ten + "short", Then::kClose}, Status::kConnectionFin},
      {{ten + "short", Then::kReset}, kHttpFailure},
      {{ten + std::string(9000, 'x')}, Status::kSuccess, 10},
      {{HttpResponse("")}, Status::kSuccess},
      // Where the body ends is unclear, or it would have to be decoded first.
      {{ok + "Content-Length: 10\r\nContent-Length: 1000000\r\n\r\n" + std::string(10, 'x')}, kHttpFailure},
      {{ok + "Content-Length: 10\r\nContent-Encoding: gzip\r\n\r\n" + std::string(10, 'x')}, kHttpFailure},
      {{ok + "Transfer-Encoding: chunked\r\nContent-Length: 10\r\n\r\n5\r\nxxxxx\r\n"}, kHttpFailure},
  };
  for (const auto& [reply, status, size] : cases) {
    site.replies["/f"] = reply;
    ASSERT_EQ(Connect(DhcpConfig{}), Status::kSuccess);
    const Result<PoolBuffer> body = connection->http->Download_File("/f", {});
    EXPECT_EQ(body.status(), status) << reply.bytes;
    EXPECT_EQ(body ? body->size() : 0, size);
    EXPECT_EQ(connection->http->GetDownloadProgress().expected, 0u);
    // What the server still sends of a failed answer must not be taken for the next one.
    EXPECT_EQ(site.adapter.instances.empty(), !body) << reply.bytes;
  }
  // Nor must it go on sending to a connection that it was not told has gone.
  connection.reset();
  EXPECT_EQ(site.adapter.tcp_dropped, 0);
}

// A small server's script sends the status line, the header fields and the body in segments of their own;
// any segment may end anywhere.
TEST_F(Connection, TakesTheHeaderFromAnyNumberOfSegments) {
  const std::string ok = "HTTP/1.1 200 OK\r\n", fields = "Content-Length: 8\r\n", body = "firmware";
  // An interim answer may come first, and its end too may come apart.
  const std::string interim = "HTTP/1.1 100 Continue\r\n\r\n";
  std::vector<std::string> bytewise, interim_bytewise;
  for (const char byte : ok + fields + "\r\n" + body) bytewise.emplace_back(1, byte);
  for (const char byte : interim + ok + fields + "\r\n" + body) interim_bytewise.emplace_back(1, byte);
  const std::vector<std::string> cases[] = {
      {ok, fields + "\r\n", body},
      {ok, fields, "\r\n", body},
      {ok + fields + "\r", "\n" + body},
      {ok, fields + "\r\nfirm", "ware"},
      bytewise,
      {interim, ok + fields + "\r\n", body},
      {"HTTP/1.1 100 Continue\r\n\r", "\n" + ok + fields + "\r\n" + body},
      {interim + ok, fields + "\r\n" + body},
      interim_bytewise,
  };
  for (const std::vector<std::string>& segments : cases) {
    site.replies["/f"] = InSegments(segments);
    ASSERT_EQ(Connect(DhcpConfig{}), Status::kSuccess);
    const int connections = site.adapter.tcp_connections;
    // The second answer comes on the same connection, which the first left clean.
    for (int download = 0; download < 2; ++download) {
      const Result<PoolBuffer> received = connection->http->Download_File("/f", {});
      ASSERT_TRUE(received) << segments.size() << ' ' << segments[0];
      EXPECT_EQ(std::string(std::from_range, *received), body);
    }
    EXPECT_EQ(site.adapter.tcp_connections, connections);
    connection.reset();
  }
  EXPECT_EQ(site.adapter.tcp_dropped, 0);
}

// A header that outgrows its bound, or never ends, is a bad answer: the client neither waits for its end
// nor leaves the server sending.
TEST_F(Connection, AHeaderPastItsBoundIsABadAnswer) {
  const std::string start = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\nX-Filler: ", end = "\r\n\r\n";
  const auto header = [&](size_t size) {
    return start + std::string(size - start.size() - end.size(), 'x') + end;
  };
  // Interim answers count towards the bound, so that no series of them can hold the client.
  const std::string interim = "HTTP/1.1 100 Continue\r\n\r\n";
  std::string interims;
  while (interims.size() <= kMaxHttpHeaderSize) interims += interim;
  const struct {
    NetworkAdapter::TcpReply reply;
    Status status;
  } cases[] = {
      {{header(kMaxHttpHeaderSize) + "body"}, Status::kSuccess},
      {InSegments({header(kMaxHttpHeaderSize - 1), "body"}), Status::kSuccess},
      {{header(kMaxHttpHeaderSize + 1) + "body"}, kHttpFailure},
      {{start + std::string(100'000, 'x')}, kHttpFailure},
      {{start, Then::kClose}, Status::kConnectionFin},
      {{interim + header(kMaxHttpHeaderSize - interim.size()) + "body"}, Status::kSuccess},
      {{interim + header(kMaxHttpHeaderSize - interim.size() + 1) + "body"}, kHttpFailure},
      {{interims + header(100) + "body"}, kHttpFailure},
  };
  for (const auto& [reply, status] : cases) {
    site.replies["/f"] = reply;
    ASSERT_EQ(Connect(DhcpConfig{}), Status::kSuccess);
    const Duration before = Now();
    const int aborted = site.adapter.tcp_aborted;
    const Result<PoolBuffer> body = connection->http->Download_File("/f", {});
    EXPECT_EQ(body.status(), status) << reply.bytes.size();
    EXPECT_LT(Now() - before, std::chrono::seconds(1)) << reply.bytes.size();
    EXPECT_EQ(site.adapter.tcp_aborted - aborted, body ? 0 : 1) << reply.bytes.size();
    if (body) EXPECT_EQ(std::string(std::from_range, *body), "body");
  }
}

// A slow server holds a download no longer than its bounds: the whole header within 30 seconds of the
// request, and at least 1 KiB of the body in every 30 seconds however long the body takes. Past them it fails
// as a silent server does, and the next request goes on a new connection.
TEST_F(Connection, ASlowServerCannotHoldTheDownload) {
  const std::string ok = "HTTP/1.1 200 OK\r\n", kib(1024, 'x');
  const auto header = [&](size_t content_length) {
    return ok + "Content-Length: " + std::to_string(content_length) + "\r\n\r\n";
  };
  const struct {
    NetworkAdapter::TcpReply reply;
    Status status;
    int seconds;
  } cases[] = {
      {Trickled(ok + "X-Slow: ", "abcdefghij\r\n" + header(0).substr(ok.size()), 5s), Status::kTimeout, 30},
      {Paced({ok, "X-Slow: a\r\n", "Content-Length: 4\r\n", "\r\n", "body"}, 7s), Status::kSuccess, 28},
      {Trickled(header(100'010) + std::string(100'000, 'x'), std::string(10, 'x'), 5s), Status::kTimeout, 30},
      {Paced({header(4 * kib.size()), kib, kib, kib, kib}, 29s), Status::kSuccess, 116},
      {Paced({header(4 * kib.size()), kib.substr(1), kib, kib, kib + "x"}, 29s), Status::kTimeout, 30},
  };
  site.replies["/good"] = {HttpResponse("firmware")};
  for (const auto& [reply, status, seconds] : cases) {
    SCOPED_TRACE(&reply - &cases[0].reply);
    site.replies["/f"] = reply;
    ASSERT_EQ(Connect(DhcpConfig{}), Status::kSuccess);
    const int aborted = site.adapter.tcp_aborted, connections = site.adapter.tcp_connections;
    const Duration before = Now();
    const Result<PoolBuffer> body = connection->http->Download_File("/f", {});
    EXPECT_EQ(body.status(), status);
    EXPECT_EQ(std::chrono::round<std::chrono::seconds>(Now() - before).count(), seconds);
    EXPECT_EQ(connection->http->GetDownloadProgress().expected, 0u);
    EXPECT_EQ(site.adapter.tcp_aborted - aborted, body ? 0 : 1);
    EXPECT_EQ(site.adapter.instances.empty(), !body);

    const Result<PoolBuffer> retried = connection->http->Download_File("/good", {});
    ASSERT_TRUE(retried);
    EXPECT_EQ(std::string(std::from_range, *retried), "firmware");
    EXPECT_EQ(site.adapter.tcp_connections - connections, body ? 0 : 1);
  }
  connection.reset();
  EXPECT_EQ(site.adapter.tcp_dropped, 0);
}

const Guid* const kClientProtocols[] = {&ZevoCableProtocol::kGuid, &ZevoPppoeProtocol::kGuid,
                                        &ZevoDnsProtocol::kGuid, &ZevoHttpProtocol::kGuid,
                                        &ZevoDownloadProtocol::kGuid};

bool ClientProtocolsAreGone() {
  return std::ranges::all_of(kClientProtocols, [](const Guid* guid) { return LocateHandles(*guid).empty(); });
}

// Another driver that puts itself in front of a slot: it counts the lookups of the update.
struct LookupCounter {
  LookupCounter() {
    installed = *Event::OnProtocol(ZevoDnsProtocol::kGuid, [this] {
      auto* dns = LocateProtocol<ZevoDnsProtocol>();
      if (!dns || dns->GetIPbyName == Counted) return;
      original = std::exchange(dns->GetIPbyName, Counted);
      counter = this;
    });
  }

  static Status EFIAPI Counted(ZevoDnsProtocol* self, ZevoDnsSession* session, const char* host,
                               Ipv4Address* found) {
    counter->hosts.emplace_back(host);
    return counter->original(self, session, host, found);
  }

  static inline LookupCounter* counter = nullptr;
  decltype(ZevoDnsProtocol::GetIPbyName) original = nullptr;
  std::vector<std::string> hosts;
  Event installed;
};

TEST_F(Connection, ReachesTheClientThroughProtocolsThatLastAsLongAsItDoes) {
  LookupCounter lookups;
  ASSERT_EQ(Connect(DhcpConfig{}), Status::kSuccess);

  const std::vector<Handle> handles = LocateHandles(ZevoDnsProtocol::kGuid);
  ASSERT_EQ(handles.size(), 1u);
  const Handle handle = handles[0];
  EXPECT_NE(handle, EngineImageHandle);
  for (const Guid* guid : kClientProtocols) {
    EXPECT_EQ(LocateHandles(*guid), handles);
    const std::vector<uefi::OpenProtocolInformationEntry> openers = OpenersOf(handle, *guid);
    ASSERT_EQ(openers.size(), 1u);
    EXPECT_EQ(openers[0].agent, EngineImageHandle);
    EXPECT_EQ(openers[0].controller, handle);
    EXPECT_EQ(openers[0].attributes, uefi::kOpenByDriver);
  }
  auto* pppoe = HandleProtocol<ZevoPppoeProtocol>(handle);
  auto* http = HandleProtocol<ZevoHttpProtocol>(handle);
  ASSERT_TRUE(pppoe && http);
  EXPECT_EQ(pppoe->ImageHandle, EngineImageHandle);
  EXPECT_EQ(pppoe->Handle, handle);
  EXPECT_EQ(http->Handle, handle);
  EXPECT_EQ(lookups.hosts, std::vector<std::string>{"host.invalid"});

  // The download goes to the session that the connection made.
  auto* download = HandleProtocol<ZevoDownloadProtocol>(handle);
  ASSERT_TRUE(download);
  EXPECT_EQ(download->Session, connection->session);
  uint64_t expected = 1, received = 1;
  EXPECT_EQ(download->GetProgress(download, &expected, &received), Status::kSuccess);
  EXPECT_EQ(expected + received, 0u);
  Ipv4Address parsed = kNoAddress;
  EXPECT_EQ(http->ParseIpv4(u" 10.0.0.300", &parsed), Status::kSuccess);
  EXPECT_EQ(parsed, kNoAddress);
  EXPECT_EQ(http->ParseIpv4(u"10.0.0.3", &parsed), Status::kSuccess);
  EXPECT_EQ(parsed, (Ipv4Address{10, 0, 0, 3}));

  // A session that is not the protocol's own is refused, not followed.
  ZevoDnsProtocol* dns = HandleProtocol<ZevoDnsProtocol>(handle);
  ZevoDnsSession* stranger = reinterpret_cast<ZevoDnsSession*>(&parsed);
  EXPECT_EQ(lookups.original(dns, stranger, "host.invalid", &parsed), Status::kInvalidParameter);
  EXPECT_EQ(pppoe->Discovery(pppoe, nullptr), Status::kInvalidParameter);

  connection.reset();
  EXPECT_TRUE(ClientProtocolsAreGone());
  EXPECT_TRUE(site.adapter.instances.empty());

  // Each try installs them anew, and a failed one leaves none behind.
  site.dns_is_silent = true;
  EXPECT_EQ(Connect(DhcpConfig{}), Status::kTimeout);
  EXPECT_EQ(lookups.hosts.size(), 4u);
  EXPECT_TRUE(ClientProtocolsAreGone());
}

// What the progress box reads, from a timer, while the download runs.
TEST_F(Connection, DownloadProtocolCountsWhatHasArrived) {
  constexpr size_t kSize = 10'000;
  site.replies["/f"] = {HttpResponse(std::string(kSize, 'x'))};
  ASSERT_EQ(Connect(DhcpConfig{}), Status::kSuccess);
  ZevoDownloadProtocol* download = connection->protocols->download;

  std::vector<std::pair<uint64_t, uint64_t>> seen;
  Event sampler = *Event::OnSignal([&] {
    uint64_t expected = 0, received = 0;
    if (Succeeded(download->GetProgress(download, &expected, &received)))
      seen.emplace_back(expected, received);
  });
  ASSERT_EQ(sampler.SetPeriodic(std::chrono::milliseconds(1)), Status::kSuccess);
  void* image = nullptr;
  size_t size = 0;
  ASSERT_EQ(download->DownloadFile(download, "/f", /*unzip=*/0, /*copy_to_usb=*/0, &image, &size),
            Status::kSuccess);
  const PoolBuffer owned(image, size);
  sampler.Close();

  EXPECT_EQ(owned.size(), kSize);
  std::erase(seen, std::pair<uint64_t, uint64_t>{0, 0});
  ASSERT_GE(std::set(std::from_range, seen).size(), 2u);
  EXPECT_TRUE(std::ranges::is_sorted(seen));
  for (const auto& [expected, received] : seen) {
    EXPECT_EQ(expected, kSize);
    EXPECT_GT(received, 0u);
    EXPECT_LE(received, kSize);
  }
  uint64_t expected = 1, received = 1;
  EXPECT_EQ(download->GetProgress(download, &expected, &received), Status::kSuccess);
  EXPECT_EQ(expected + received, 0u);
  EXPECT_EQ(download->DownloadFile(download, nullptr, 0, 0, &image, &size), Status::kInvalidParameter);
}

TEST_F(Connection, SilenceEndsInTimeAndLeavesNothingOpen) {
  site.adapter.on_request = nullptr;
  EXPECT_EQ(Connect(kFixed), Status::kTimeout);
  EXPECT_EQ(seconds, 30);

  site.dns_is_silent = true;
  site.dns_servers_asked.clear();
  EXPECT_EQ(Connect(kFixed), Status::kTimeout);
  EXPECT_EQ(seconds, 30);
  EXPECT_EQ(site.dns_servers_asked, (std::vector{kFixed.dns_server, DefaultDnsServer(), DefaultDnsServer()}));

  site.adapter.lease.reset();
  EXPECT_EQ(Connect(DhcpConfig{}), Status::kTimeout);
  EXPECT_EQ(seconds, 11);
  EXPECT_TRUE(site.adapter.instances.empty());
  EXPECT_TRUE(ClientProtocolsAreGone());
}

struct Pppoe : Connection {
  Pppoe() { EXPECT_EQ(InstallProtocol<SetupInterfaceProtocol>(handle, &setup), Status::kSuccess); }
  ~Pppoe() override { connection.reset(); }

  Status Dial(std::u16string_view password = u"secret") {
    connection.reset();
    peer.received.clear();
    return Connect(PppoeConfig{PppCredential(u"me"), PppCredential(password)});
  }

  // What the client answers to a packet of an open link, from the protocol field on.
  Bytes AnswerTo(PppProtocol protocol, uint8_t code, const Bytes& data) {
    peer.received.clear();
    peer.Send(protocol, code, 42, data);
    machine.Wait(100ms);
    return peer.received.empty() ? Bytes()
                                 : Bytes(std::from_range, PppoeFrame::Parse(peer.received.back())->payload);
  }

  Handle handle = nullptr;
  SetupInterfaceProtocol setup{};
  AccessConcentrator peer{site.adapter};
};

TEST_F(Pppoe, OpensAndClosesWithEachAuthentication) {
  const std::u16string password(40, u'q');
  peer.password = Narrow(password);
  for (const PppAuthType type : {PppAuthType::kPap, PppAuthType::kChap, PppAuthType::kNone}) {
    peer.authentication = type;
    ASSERT_EQ(Dial(password), Status::kSuccess) << DebugTexts;
    EXPECT_EQ(site.adapter.tcp_link.address, AccessConcentrator::kClientAddress);
    EXPECT_EQ(site.dns_servers_asked.back(), AccessConcentrator::kDnsServer);
    const ByteSpan record = AsBytes(*LocateProtocol<ZevoPppoeData>());
    EXPECT_EQ(Bytes(std::from_range, record),
              (Bytes{1, 2, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 2, 0, 0x64, 0x88, 0x11, 0, 0x12, 0x34, 0x21, 0}));

    EXPECT_EQ(LocateHandles(ZevoPppoeProtocol::kGuid).size(), 1u);
    const size_t frames = peer.received.size();
    connection.reset();
    EXPECT_FALSE(LocateProtocol<ZevoPppoeData>()->active);
    // PPP is told first, then PPPoE.
    ASSERT_EQ(peer.received.size(), frames + 2);
    EXPECT_EQ(PppoeFrame::Parse(peer.received.back())->header.code, PppoeCode::kPadt);
    EXPECT_EQ(AccessConcentrator::LcpCodeOf(peer.received[frames]), PppCode::kTerminateRequest);
    EXPECT_TRUE(site.adapter.instances.empty());
    EXPECT_TRUE(ClientProtocolsAreGone());
  }
  EXPECT_FALSE(DebugTexts.contains("qqq"));
}

TEST_F(Pppoe, Refusals) {
  for (const auto& [type, text] :
       {std::pair{PppAuthType::kPap, "PAP_FAIL"}, {PppAuthType::kChap, "CHAP_FAIL"}}) {
    peer.authentication = type;
    EXPECT_EQ(Dial(u"wrong"), Status::kInvalidParameter);
    EXPECT_TRUE(DebugTexts.contains(text));
  }

  peer.rejected_ipcp_options = {129, 131};
  EXPECT_EQ(Dial(), Status::kSuccess);
  EXPECT_EQ(site.dns_servers_asked, std::vector{DefaultDnsServer()});

  peer.rejected_ipcp_options = {3};
  EXPECT_EQ(Dial(), Status::kUnsupported);
  EXPECT_TRUE(DebugTexts.contains("IPCP_FAIL"));
}

TEST_F(Pppoe, RepeatsLostRequests) {
  peer.authentication = PppAuthType::kPap;
  // The first PADI, PADR, LCP request, PAP request and IPCP request.
  peer.loses = [](size_t frame) {
    return std::ranges::contains(std::array<size_t, 5>{0, 2, 4, 7, 10}, frame);
  };
  EXPECT_EQ(Dial(), Status::kSuccess);
  EXPECT_NEAR(seconds, 10, 1);
}

TEST_F(Pppoe, PeerThatFallsSilentOrHangsUpAtAnyPoint) {
  peer.authentication = PppAuthType::kChap;
  ASSERT_EQ(Dial(), Status::kSuccess);
  const size_t frames = peer.received.size();
  for (size_t last = 0; last < frames; ++last) {
    peer.loses = [last](size_t frame) { return frame >= last; };
    EXPECT_EQ(Dial(), last < 2 ? Status::kUnsupported : Status::kTimeout) << last;
    EXPECT_EQ(seconds, last < 2 ? 3 : 30) << last;
    if (last == 0) EXPECT_EQ(peer.received.size(), 6u);
    if (last == 2) EXPECT_EQ(peer.received.size(), 2u + 10 + 1);  // Discovery, LCP requests, PADT.

    peer.loses = [&](size_t frame) {
      if (frame == last) peer.SendPadt();
      return frame >= last;
    };
    EXPECT_EQ(Dial(), Status::kUnsupported) << last;
    EXPECT_LE(seconds, 3);
  }
}

// A peer that keeps quiet for a while in each phase after LCP, as one that asks a slow server about the
// account may, cannot hold the link for the sum of the phases.
TEST_F(Pppoe, ASlowPeerCannotHoldTheLink) {
  peer.authentication = PppAuthType::kPap;
  const auto protocol_of = [](ByteSpan frame) {
    const PppoeFrame parsed = *PppoeFrame::Parse(frame);
    if (parsed.header.code != PppoeCode::kSessionData) return PppProtocol::kLcp;
    return PppProtocol{*ByteReader(parsed.payload).ReadBigEndian<uint16_t>()};
  };
  const struct {
    Duration quiet;
    Status status;
    int seconds;
  } cases[] = {{12s, Status::kSuccess, 24}, {20s, Status::kTimeout, 30}};
  for (const auto& [quiet, status, seconds] : cases) {
    std::map<PppProtocol, Duration> first_heard;
    peer.loses = [&](size_t frame) {
      const PppProtocol protocol = protocol_of(peer.received[frame]);
      if (protocol == PppProtocol::kLcp) return false;
      return Now() - first_heard.try_emplace(protocol, Now()).first->second < quiet;
    };
    EXPECT_EQ(Dial(), status) << quiet;
    EXPECT_EQ(this->seconds, seconds) << quiet;
  }
}

TEST_F(Pppoe, PeerThatLiesAboutLengths) {
  constexpr size_t kPppoeLength = offsetof(PppoeHeader, payload_length);
  constexpr size_t kTagLength = sizeof(PppoeHeader) + 2;
  constexpr size_t kPppLength = sizeof(PppoeHeader) + 4;
  constexpr size_t kOptionOrValueLength = sizeof(PppoeHeader) + 6;
  peer.authentication = PppAuthType::kChap;
  for (const size_t offset : {kPppoeLength, kTagLength, kPppLength, kOptionOrValueLength}) {
    for (const uint16_t lie : {0x0003, 0xFFFF}) {
      peer.tamper = [&](Bytes& frame) {
        const bool discovery = ReadAt<PppoeHeader>(frame)->code != PppoeCode::kSessionData;
        if (discovery == (offset <= kTagLength))
          EXPECT_EQ(WriteAt(frame, offset, BigEndian16(lie)), Status::kSuccess);
      };
      EXPECT_TRUE(Failed(Dial())) << offset << ' ' << lie;
      EXPECT_LE(seconds, 31);
    }
  }
}

TEST_F(Pppoe, KeepsAnsweringOnAnOpenLink) {
  constexpr PppProtocol kLcp = PppProtocol::kLcp;
  ASSERT_EQ(Dial(), Status::kSuccess);
  peer.loses = [](size_t) { return true; };
  const Bytes echo = AnswerTo(kLcp, 9, {0, 0, 0, 0, 'x'});
  ASSERT_EQ(echo.size(), 11u);
  EXPECT_EQ(std::tuple(echo[2], echo[3], echo.back()), std::tuple(10, 42, 'x'));
  EXPECT_EQ(AnswerTo(kLcp, 9, {0, 0}), Bytes());
  EXPECT_EQ(AnswerTo(PppProtocol::kIpv4, 0x45, {}), Bytes());
  EXPECT_EQ(AnswerTo(PppProtocol{0x57}, 1, {}), (Bytes{0xC0, 0x21, 8, 42, 0, 10, 0, 0x57, 1, 42, 0, 4}));
  EXPECT_EQ(AnswerTo(kLcp, 99, Bytes(1488)).size(), 2u + kPppoeMru);
  // An option too short for its value is rejected, but a Nak comes first.
  EXPECT_EQ(AnswerTo(kLcp, 1, {5, 3, 0}), (Bytes{0xC0, 0x21, 4, 42, 0, 7, 5, 3, 0}));
  EXPECT_EQ(AnswerTo(kLcp, 1, {5, 3, 0, 3, 4, 0xC2, 0x27}),
            (Bytes{0xC0, 0x21, 3, 42, 0, 8, 3, 4, 0xC0, 0x23}));
}

TEST_F(Pppoe, EveryKindOfLinkFallsBackToTheSecondAdapter) {
  UpdateSite second;
  AccessConcentrator second_peer(second.adapter);
  site.adapter.lease.reset();
  site.dns_is_silent = true;
  peer.rejected_ipcp_options = {3};
  EXPECT_EQ(Connect(DhcpConfig{}), Status::kSuccess);
  EXPECT_EQ(Connect(kFixed), Status::kSuccess);
  EXPECT_EQ(Dial(), Status::kSuccess);
  EXPECT_EQ(second.adapter.tcp_connections, 3);
  EXPECT_TRUE(site.adapter.instances.empty());
  connection.reset();  // While its peer is still there.
}

}  // namespace
}  // namespace foyer::sim
