// The internet update as its user meets it.
#include <gtest/gtest.h>

#include "platform/setup/board_variables.h"
#include "platform/setup/boot_flow.h"
#include "platform/setup/setup_bytes.h"
#include "platform/support/firmware_identity.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "tests/sim/access_concentrator.h"
#include "tests/sim/firmware.h"
#include "tests/sim/machine.h"
#include "tests/sim/paths.h"
#include "tests/sim/update_files.h"
#include "tests/sim/update_site.h"
#include "tests/sim/volume.h"
#include "tools/common/tool.h"
#include "tools/update/update_builder.h"
#include "update/net/client_protocols.h"
#include "update/net/update_server.h"

namespace foyer::sim {
namespace {

constexpr size_t kPolicy = std::to_underlying(SetupByte::kNetworkBootPolicy);

// The handles that carry the network client's protocols: one while connected, else none.
size_t ClientProtocolHandles() {
  const std::vector<Handle> handles = LocateHandles(ZevoHttpProtocol::kGuid);
  for (const Guid& guid : {ZevoCableProtocol::kGuid, ZevoPppoeProtocol::kGuid, ZevoDnsProtocol::kGuid,
                           ZevoDownloadProtocol::kGuid}) {
    if (LocateHandles(guid) != handles) return SIZE_MAX;
  }
  return handles.size();
}

struct InternetUpdate : testing::Test {
  void Open(uint8_t network_policy = 6) {
    machine.StartBoard();
    Bytes setup = machine.Variable(u"Setup");
    setup[kPolicy] = network_policy;
    Store(kSetupVariable, setup);
    Store(kNetworkStackVariable, AsBytes(NetworkStackSettings{.enabled = 1}));
    Store(kEnterVyUpdateVariable, Bytes{1});
    flash = machine.flash.contents;
    machine.PowerOn();
    ASSERT_TRUE(Sees(u"via Internet"));
    machine.Click(u"via Internet");
    machine.Click(u"Next");
  }

  void Store(const VariableName& name, ByteSpan value) {
    uint32_t attributes = uefi::kVariableNonVolatile | uefi::kVariableBootService;
    std::ignore = GetVariableAlloc(name, &attributes);
    machine.SetVariable(name, value, attributes);
  }

  void ServeIndex(const std::string& version, const std::string& path = "\\MB\\FW%s.zip") {
    site.replies[ChooseUpdateServer().index_path] = {
        HttpResponse("<version>" + version + "\r\n<release-date>1/2/2027\r\n<path>" + path + "\r\n")};
  }

  // As anna, whose password is never shown.
  void SignInOverPppoe(std::u16string_view password) {
    Choose(u"PPPoE");
    machine.Type(u"anna");
    machine.Press(Key::kTab);
    machine.Type(password);
    EXPECT_FALSE(machine.Shows(password));
    machine.Click(u"Ok");
  }

  void Choose(std::u16string_view connection_type) {
    machine.Click(connection_type);
    machine.Click(u"Next");
  }

  testing::AssertionResult Sees(std::u16string_view text) {
    if (machine.WaitUntil([&] { return machine.Shows(text); }, 40s)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << Narrow(text) << " is not in\n" << machine.DescribeScreen();
  }

  // The message comes, nothing was flashed, and the utility takes another try.
  void ExpectEnd(std::u16string_view message, std::u16string_view button = u"Internet (Offline)") {
    ASSERT_TRUE(Sees(message));
    machine.Press(Key::kEnter);
    EXPECT_TRUE(machine.flash.contents == flash);
    machine.Click(button);
  }

  Machine machine;
  UpdateSite site;
  Bytes flash;
};

TEST_F(InternetUpdate, SwitchesTheNetworkStackOnOnlyWithConsent) {
  Open(/*network_policy=*/0);
  machine.Click(u"No");
  EXPECT_EQ(machine.Variable(u"Setup")[kPolicy], 0);
  machine.Click(u"Next");
  machine.Click(u"Yes");
  EXPECT_EQ(machine.Variable(u"Setup")[kPolicy], 6);
  EXPECT_EQ(machine.Variable(u"EnterVyUpdate"), Bytes{1});
  EXPECT_TRUE(machine.WasReset());
}

TEST_F(InternetUpdate, StaysConnectedWhenUpToDate) {
  Open();
  ServeIndex(Narrow(RunningFirmware().version));
  Choose(u"DHCP");
  ExpectEnd(u"BIOS version is already up to date!", u"Internet (Online)");
  EXPECT_EQ(ClientProtocolHandles(), 1u);
  EXPECT_TRUE(Sees(u"BIOS version is already up to date!"));
  EXPECT_EQ(site.adapter.tcp_connections, 1);
  EXPECT_EQ(ClientProtocolHandles(), 1u);
}

// Only an index with an entry can say that there is nothing newer.
TEST_F(InternetUpdate, AnIndexWithoutAnEntryIsAFailedDownload) {
  std::string noise(4096, 0);
  for (size_t at = 0; at < noise.size(); ++at) noise[at] = char(at * 2654435761u >> 13);
  Open();
  for (const std::string& index : {std::string(), noise, std::string("<release-date>1/2/2027\r\n")}) {
    site.replies[ChooseUpdateServer().index_path] = {HttpResponse(index)};
    Choose(u"DHCP");
    ExpectEnd(u"File not found!");
    EXPECT_FALSE(machine.Shows(u"BIOS version is already up to date!"));
    EXPECT_EQ(ClientProtocolHandles(), 0u);
  }
}

TEST_F(InternetUpdate, LinksThatFail) {
  AccessConcentrator concentrator(site.adapter);
  concentrator.authentication = PppAuthType::kPap;
  Open();
  site.dns_is_silent = true;
  Choose(u"DHCP");
  ExpectEnd(u"Connection Failed.");
  EXPECT_EQ(ClientProtocolHandles(), 0u);

  site.adapter.lease.reset();
  Choose(u"DHCP");
  ExpectEnd(u"Connection Failed.");

  SignInOverPppoe(u"mistaken");
  ExpectEnd(u"Connection Failed.");
  EXPECT_TRUE(std::ranges::any_of(concentrator.received, [](const Bytes& frame) {
    return std::string(std::from_range, frame).ends_with("\4anna\10mistaken");
  }));
  EXPECT_TRUE(DebugTexts.contains("PAP_FAIL"));
  EXPECT_FALSE(DebugTexts.contains("mistaken"));
}

TEST_F(InternetUpdate, FixedAddressIsClampedAndUsed) {
  Open();
  Choose(u"Fixed IP");
  for (const auto octet : Split(u"250 1 2 999 255 0 0 0 223 0 0 1 10 0 0 53", u' ')) {
    machine.Type(octet);
    machine.Press(Key::kTab);
  }
  machine.Click(u"Ok");
  ASSERT_TRUE(Sees(u"File not found!"));
  EXPECT_EQ(site.adapter.tcp_link.address, (Ipv4Address{223, 1, 2, 255}));
  EXPECT_EQ(site.adapter.tcp_link.subnet_mask, (Ipv4Address{255, 0, 0, 0}));
  EXPECT_EQ(site.adapter.tcp_link.gateway, (Ipv4Address{223, 0, 0, 1}));
  EXPECT_EQ(site.dns_servers_asked, (std::vector<Ipv4Address>{{10, 0, 0, 53}}));
}

Bytes DemonstrationImage() {
  return tools::ReadFile(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "demonstration.cap");
}

// The concentrator would keep the session of a client that has gone, and the flash resets without a word.
TEST_F(InternetUpdate, EndsThePppoeSessionOnceTheImageIsIn) {
  AccessConcentrator concentrator(site.adapter);
  concentrator.authentication = PppAuthType::kChap;
  Open();
  ServeIndex("9999");
  site.replies["/MB/FW%s.zip"] = {HttpResponse(ZipArchive("FW.CAP", DemonstrationImage()))};
  SignInOverPppoe(u"secret");
  ASSERT_TRUE(Sees(u"FW%s.zip"));
  machine.Press(Key::kEnter);

  ASSERT_TRUE(Sees(u"Download successfully!"));
  EXPECT_EQ(ClientProtocolHandles(), 0u);
  const std::vector<Bytes> frames = concentrator.received;
  ASSERT_GE(frames.size(), 2u);
  EXPECT_EQ(PppoeFrame::Parse(frames.back())->header.code, PppoeCode::kPadt);
  EXPECT_EQ(AccessConcentrator::LcpCodeOf(frames.end()[-2]), PppCode::kTerminateRequest);

  machine.Click(u"Yes");
  EXPECT_TRUE(machine.WaitUntil([&] { return machine.WasReset(); })) << machine.DescribeScreen();
  EXPECT_FALSE(machine.flash.contents == flash);
  EXPECT_EQ(concentrator.received.size(), frames.size());
}

// A connection stays up after an answer that there is nothing newer, until setup resets the machine.
TEST_F(InternetUpdate, EndsAPppoeSessionThatStayedUpBeforeSetupResets) {
  AccessConcentrator concentrator(site.adapter);
  Open();
  ServeIndex(Narrow(RunningFirmware().version));
  SignInOverPppoe(u"secret");
  ASSERT_TRUE(Sees(u"BIOS version is already up to date!"));
  machine.Press(Key::kEnter);
  EXPECT_EQ(ClientProtocolHandles(), 1u);
  const size_t frames = concentrator.received.size();

  machine.Press(Key::kEscape);
  machine.Click(u"Yes");
  EXPECT_EQ(concentrator.received.size(), frames);  // Setup goes on.
  machine.Press(Key::kF10);
  machine.Press(Key::kEnter);
  ASSERT_TRUE(machine.WaitUntil([&] { return machine.WasReset(); })) << machine.DescribeScreen();
  EXPECT_EQ(ClientProtocolHandles(), 0u);
  ASSERT_EQ(concentrator.received.size(), frames + 2);
  EXPECT_EQ(AccessConcentrator::LcpCodeOf(concentrator.received[frames]), PppCode::kTerminateRequest);
  EXPECT_EQ(PppoeFrame::Parse(concentrator.received.back())->header.code, PppoeCode::kPadt);
}

// Keys that come while the image is fetched answer no question that was not yet on the screen.
TEST_F(InternetUpdate, KeysPressedDuringTheDownloadAnswerNothing) {
  Open();
  ServeIndex("9999");
  const std::string archive = HttpResponse(ZipArchive("FW.CAP", DemonstrationImage()));
  site.replies["/MB/FW%s.zip"] = {archive.substr(0, archive.size() / 2)};  // And then silence.
  Choose(u"DHCP");
  ASSERT_TRUE(Sees(u"FW%s.zip"));
  machine.Press(Key::kEnter);
  ASSERT_TRUE(Sees(u"Progress: "));
  machine.keyboard.Press(Key::kEscape);
  ASSERT_TRUE(Sees(u"File not found!"));
  machine.Wait(5s);
  EXPECT_TRUE(machine.Shows(u"File not found!"));
  machine.Press(Key::kEnter);
  machine.Click(u"Internet (Offline)");

  site.replies["/MB/FW%s.zip"] = {archive};
  Choose(u"DHCP");
  ASSERT_TRUE(Sees(u"FW%s.zip"));
  machine.PressDuring("LoadImage", Key::kEnter);
  machine.Press(Key::kEnter);
  ASSERT_TRUE(Sees(u"Download successfully!"));
  machine.Wait(10s);
  EXPECT_TRUE(machine.Shows(u"Download successfully!"));
  EXPECT_TRUE(machine.flash.contents == flash);
}

// A server that trickles the header of the index, or the archive after a good start, ends in the failure
// message in the time that silence would, and leaves nothing open: a good server then serves the next try.
TEST_F(InternetUpdate, ASlowServerEndsInTheFailureMessage) {
  Open();
  site.replies[ChooseUpdateServer().index_path] =
      Trickled("HTTP/1.1 200 OK\r\nX-Slow: ", std::string(100, 'x'), 5s);
  Choose(u"DHCP");
  Duration asked = Now();
  ExpectEnd(u"File not found!");
  EXPECT_LT(Now() - asked, 35s);
  EXPECT_EQ(ClientProtocolHandles(), 0u);

  ServeIndex("9999");
  const std::string archive = HttpResponse(ZipArchive("FW.CAP", DemonstrationImage()));
  site.replies["/MB/FW%s.zip"] = Trickled(archive.substr(0, 100'000), archive.substr(100'000, 100), 5s);
  Choose(u"DHCP");
  ASSERT_TRUE(Sees(u"FW%s.zip"));
  machine.Press(Key::kEnter);
  asked = Now();
  ASSERT_TRUE(Sees(u"Progress: "));
  ExpectEnd(u"File not found!");
  EXPECT_LT(Now() - asked, 35s);
  EXPECT_EQ(ClientProtocolHandles(), 0u);
  EXPECT_TRUE(site.adapter.instances.empty());

  site.replies["/MB/FW%s.zip"] = {archive};
  Choose(u"DHCP");
  ASSERT_TRUE(Sees(u"FW%s.zip"));
  machine.Press(Key::kEnter);
  EXPECT_TRUE(Sees(u"Download successfully!"));
  EXPECT_TRUE(machine.flash.contents == flash);
}

// A copy of the download stays on the stick, to be flashed from there later. Only one that we would take
// replaces what is there.
TEST_F(InternetUpdate, OnlyAnImageThatWeWouldTakeIsCopiedToTheStick) {
  const Bytes good = DemonstrationImage();
  Bytes forged = good;
  forged[forged.size() / 2] ^= 1;
  const Bytes flash_driver = tools::ReadFile(BuildPath("flash_driver.efi"));
  const Bytes foreign =
      tools::SignUpdate(tools::BuildUpdateImage(flash_driver, tools::ReadFile(BuildPath("foyer.fv"))),
                        tools::SigningKey::Generate());
  const struct {
    Bytes file;
    std::u16string_view refusal;
  } refused[] = {
      {forged, u"Selected file is not a UEFI BIOS!"},
      {foreign, u"Selected file is not a UEFI BIOS!"},
      {AnotherBoardsUpdate(flash_driver), u"Selected file is not a proper BIOS!"},
  };
  Volume stick({.bus = Volume::Bus::kUsb});
  stick.Put(u"FW.CAP", Bytes(100, 1));
  Open();
  ServeIndex("9999");
  const auto download = [&](const Bytes& image) {
    site.replies["/MB/FW%s.zip"] = {HttpResponse(ZipArchive("FW.CAP", image))};
    Choose(u"DHCP");
    ASSERT_TRUE(Sees(u"FW%s.zip"));
    machine.Press(Key::kEnter);
  };
  download(good);
  ASSERT_TRUE(Sees(u"Download successfully!"));
  EXPECT_EQ(stick.Get(u"FW.CAP"), good);
  machine.Click(u"No");
  machine.Click(u"Internet (Offline)");
  for (const auto& each : refused) {
    SCOPED_TRACE(&each - refused);
    download(each.file);
    ExpectEnd(each.refusal);
    EXPECT_EQ(stick.Get(u"FW.CAP"), good);
  }
}

TEST_F(InternetUpdate, BadDownloadsNeverReachTheFlash) {
  const Bytes forged = [] {
    Bytes file = DemonstrationImage();
    file[file.size() / 2] ^= 1;
    return file;
  }();
  const std::string small = ZipArchive("FW.CAP", Bytes(9000, 1)), response = HttpResponse(small);
  std::string wrong_crc = small;
  wrong_crc[14] ^= 1;
  const NetworkAdapter::TcpReply replies[] = {
      {"HTTP/1.1 404 Not Found\r\n\r\n"},
      {response.substr(0, response.size() - 1), NetworkAdapter::TcpReply::Then::kClose},
      {HttpResponse(wrong_crc)},
  };
  Open();
  ServeIndex("9999", "no path");
  Choose(u"DHCP");
  ExpectEnd(u"File not found!");

  const auto download = [&](const NetworkAdapter::TcpReply& reply) {
    ServeIndex("9999");
    site.replies["/MB/FW%s.zip"] = reply;
    Choose(u"DHCP");
    ASSERT_TRUE(Sees(u"FW%s.zip"));
    EXPECT_EQ(ClientProtocolHandles(), 1u);
    machine.Press(Key::kEnter);
  };
  for (const NetworkAdapter::TcpReply& reply : replies) {
    download(reply);
    ExpectEnd(u"File not found!");
    EXPECT_TRUE(site.adapter.instances.empty());
    EXPECT_EQ(ClientProtocolHandles(), 0u);
  }
  download({HttpResponse(ZipArchive("FW.CAP", forged))});
  EXPECT_TRUE(Sees(u"Progress: "));
  // The download is in, so the connection has ended.
  ExpectEnd(u"Selected file is not a UEFI BIOS!");
  EXPECT_EQ(ClientProtocolHandles(), 0u);
}

}  // namespace
}  // namespace foyer::sim
