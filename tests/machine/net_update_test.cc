// The internet update on real firmware's network stack, against real servers in a second guest.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "platform/setup/boot_flow.h"
#include "platform/support/firmware_identity.h"
#include "platform/support/text.h"
#include "tests/machine/qemu.h"
#include "tests/sim/update_files.h"
#include "toolkit/widgets/theme.h"
#include "tools/common/tool.h"

namespace foyer::machine {
namespace {

namespace fs = std::filesystem;

constexpr Area kDialogArea{228, 200, 568, 360};
// "Internet (Offline)" on the utility's page.
constexpr struct {
  int x, y;
} kInternetButton{820, 241};
constexpr char kPassword[] = "sesame42";

// Such as Ok, Yes or Next. No full page has one there, and no box that only asks to wait.
bool ShowsPrimaryButton(const Screen& screen) {
  return screen.Count(kDialogArea, theme::kAccent & 0xFFFFFF) +
             screen.Count(kDialogArea, theme::kDeepAccent & 0xFFFFFF) >
         2500;
}

class InternetUpdate : public testing::Test {
 protected:
  ~InternetUpdate() override {
    if (server_ == 0) return;
    kill(server_, SIGKILL);
    waitpid(server_, nullptr, 0);
  }

  // Starts both guests, with one cable between them, and goes as far as the choice of the connection.
  // `web_server` and `name_server` are the server guest's WEB and DNS (update_server/run.sh). A test that
  // fails leaves the traffic in net.pcap.
  void Start(const std::string& authentication = "noauth", const std::string& web_server = "nginx",
             const std::string& name_server = "dnsmasq") {
    Publish();
    int cable[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, cable), 0);
    const auto plug = [&](int end) { return std::format("socket,id=net,fd={}", cable[end]); };
    server_ = Spawn({FOYER_SOURCE_DIR "/tests/machine/update_server/run.sh", qemu.state(), authentication,
                     plug(0), web_server, name_server});
    close(cable[0]);
    qemu.nvram().Set(kEnterVyUpdateVariable, Bytes{1},
                     uefi::kVariableNonVolatile | uefi::kVariableBootService);
    qemu.Start({"-netdev", plug(1), "-object",
                std::format("filter-dump,id=dump,netdev=net,file={}", (qemu.state() / "net.pcap").string())});
    close(cable[1]);

    // A new machine's network stack is off. Switching it on restarts into the utility.
    ASSERT_NO_FATAL_FAILURE(ChooseInternet());
    qemu.Press("ret");
    ASSERT_NO_FATAL_FAILURE(ChooseInternet());
    ASSERT_TRUE(qemu.WaitUntil("the server", [&] { return ServerLog().contains("server: ready"); }));
  }

  // Waits after each key until the dialog has changed and is at rest.
  void Press(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) ASSERT_NO_FATAL_FAILURE(Settle(key, [&] { qemu.Press(key); }));
  }

  void Settle(std::string_view what, const std::function<void()>& action) {
    const Screen before = qemu.Screenshot();
    action();
    ASSERT_TRUE(qemu.WaitForStillScreen(
        what, [&](const Screen& screen) { return !SameIn(screen, before, kDialogArea); },
        AlikeIn(kDialogArea)));
  }

  // Each text goes into a field, and Tab leads on to the next. A number starts as 0.
  void Fill(std::string_view texts) {
    for (const std::string_view text : Split(texts, ' ')) {
      for (const char& character : text == "0" ? "" : text) ASSERT_NO_FATAL_FAILURE(Press({{&character, 1}}));
      ASSERT_NO_FATAL_FAILURE(Press({"tab"}));
    }
  }

  void Dial(std::string_view password) {
    ASSERT_NO_FATAL_FAILURE(Press({"tab", "ret", "ret"}));
    ASSERT_NO_FATAL_FAILURE(Fill(std::format("anna {}", password)));
    Press({"tab"});
    qemu.Press("ret");
  }

  void ExpectUpdateFrom(std::string_view client_address) {
    ExpectUpdateServedAs(std::format("nginx: {} 200 /MB/FW.zip", client_address));
  }

  void ExpectUpdateServedAs(std::string_view server_text) {
    ASSERT_NO_FATAL_FAILURE(ConfirmAfter("Rom name is FW.zip"));
    ASSERT_TRUE(qemu.WaitForScreen("the progress bar", [](const Screen& screen) {
      return screen.Count(kDialogArea, theme::kProgress & 0xFFFFFF) > 100;
    }));
    ASSERT_NO_FATAL_FAILURE(ConfirmAfter("Check CRC32 ok!!"));
    ASSERT_TRUE(qemu.WaitForSerial("board: started"));
    ASSERT_TRUE(qemu.WaitForSerial("board: firmware " + next_version_));
    EXPECT_TRUE(ServerLog().contains(server_text)) << ServerLog();
    EXPECT_FALSE(qemu.Serial().contains(kPassword));
    // The web server closes each connection after its response, so the archive needs a new one.
    EXPECT_TRUE(qemu.Serial().contains("HTTP server has closed the connection"));
    EXPECT_FALSE(qemu.Serial().contains("HTTP Receive Fail"));
  }

  // The failure comes in the time that silence would take, the server hears that the connection has ended,
  // and the next try, which the server answers well, updates without a restart.
  void ExpectSlowServerToFailAndTheNextTryToUpdate(std::string_view server_text) {
    const auto asked = std::chrono::steady_clock::now();
    ASSERT_TRUE(qemu.WaitForScreen("the failure", ShowsPrimaryButton, 60s));
    const auto waited = std::chrono::steady_clock::now() - asked;
    EXPECT_GT(waited, 25s);
    EXPECT_LT(waited, 45s);
    EXPECT_TRUE(qemu.WaitUntil(
        "the end of the connection", [&] { return ServerLog().contains(server_text); }, 20s))
        << ServerLog();

    qemu.Press("ret");
    ASSERT_TRUE(qemu.WaitForStillScreen(
        "the utility", [](const Screen& screen) { return !ShowsPrimaryButton(screen); },
        AlikeIn(kDialogArea)));
    ASSERT_NO_FATAL_FAILURE(
        Settle("the choice of the connection", [&] { qemu.Click(kInternetButton.x, kInternetButton.y); }));
    Press({"ret"});
    qemu.Press("ret");
    ExpectUpdateServedAs("web: /MB/FW.zip: 200 in pieces");
  }

  void ConfirmAfter(std::string_view debug_text) {
    ASSERT_TRUE(qemu.WaitForSerial(debug_text));
    ASSERT_TRUE(qemu.WaitForScreen("a question", ShowsPrimaryButton));
    qemu.Press("ret");
  }

  // The index from this `web_server` fails with `debug_text`, and the client ends the connection.
  void ExpectFailureThatEndsTheConnection(const std::string& web_server, std::string_view debug_text) {
    ASSERT_NO_FATAL_FAILURE(Start("noauth", web_server));
    Press({"ret"});
    qemu.Press("ret");
    ASSERT_TRUE(qemu.WaitForSerial(debug_text));
    ASSERT_TRUE(qemu.WaitForScreen("the failure", ShowsPrimaryButton));
    EXPECT_TRUE(qemu.WaitUntil(
        "the end of the connection", [&] { return ServerLog().contains("the client ended the connection"); },
        20s))
        << ServerLog();
  }

  // Only while the machine is off.
  Bytes StickCopy() const {
    const fs::path copy = qemu.state() / "copy.cap";
    EXPECT_TRUE(machine::Run({"mcopy", "-n", "-i", qemu.state() / "usb.img", "::demonstration.cap", copy}));
    return exists(copy) ? tools::ReadFile(copy) : Bytes{};
  }

  // With a good copy of an earlier download on the stick, the one served now is refused.
  void ExpectRefusalThatKeepsTheCopy() {
    const fs::path earlier = qemu.state() / "earlier.cap";
    tools::WriteFile(earlier, good_capsule_);
    qemu.CopyToUsbDrive(earlier, "demonstration.cap");
    ASSERT_NO_FATAL_FAILURE(Start());
    Press({"ret"});
    qemu.Press("ret");
    ASSERT_NO_FATAL_FAILURE(ConfirmAfter("Rom name is FW.zip"));
    ASSERT_TRUE(qemu.WaitForSerial("Check CRC32 ok!!"));
    ASSERT_TRUE(qemu.WaitForScreen("the refusal", ShowsPrimaryButton));
    qemu.Stop();
    EXPECT_TRUE(StickCopy() == good_capsule_);
    EXPECT_FALSE(qemu.Serial().contains("board: flashing"));
  }

  std::string ServerLog() const {
    const fs::path log = qemu.state() / "server.log";
    return exists(log) ? tools::ReadTextFile(log) : "";
  }

  Qemu qemu;
  const Bytes good_capsule_ = tools::ReadFile(FirmwareFile("demonstration.cap"));
  Bytes served_capsule_ = good_capsule_;

 private:
  void Publish() {
    const fs::path www = qemu.state() / "www", folder = www / "pub/ZEVO/mb/idx/AM4/private";
    create_directories(folder);
    create_directories(www / "MB");
    std::string model = Narrow(settings::kModel);
    std::ranges::replace(model, ' ', '-');
    const std::string index =
        "<version>\t" + next_version_ + "\r\n<release-date>\t1/2/2027\r\n<path>\t\\MB\\FW.zip\r\n";
    tools::WriteFile(folder / (model + ".idx"), ElementBytes(index));
    tools::WriteFile(www / "default-dns-server", ElementBytes(Narrow(settings::kDefaultDnsServer)));
    // The archive's entry takes the name of the file.
    const fs::path capsule = qemu.state() / "demonstration.cap";
    tools::WriteFile(capsule, served_capsule_);
    int status = -1;
    waitpid(Spawn({"zip", "-qj", www / "MB/FW.zip", capsule}), &status, 0);
    EXPECT_EQ(status, 0);
  }

  void ChooseInternet() {
    ASSERT_TRUE(qemu.WaitForPost());
    ASSERT_TRUE(
        qemu.WaitForStillScreen("the choice of the method", ShowsPrimaryButton, AlikeIn(kDialogArea)));
    Press({"right", "ret", "ret"});
  }

  const std::string next_version_ = std::format("{:04}", std::stoi(Narrow(settings::kVersion)) + 1);
  pid_t server_ = 0;
};

TEST_F(InternetUpdate, OverDhcp) {
  ASSERT_NO_FATAL_FAILURE(Start());
  Press({"ret"});
  qemu.Press("ret");
  ExpectUpdateFrom("192.0.2.50");
  qemu.Stop();
  EXPECT_TRUE(StickCopy() == good_capsule_);
}

// The download is copied to the stick before it is flashed, so that the update can be made again without a
// network. One that is refused must not take the place of the good copy of an earlier download.
TEST_F(InternetUpdate, ARefusedDownloadLeavesTheCopyOnTheStick) {
  served_capsule_[served_capsule_.size() / 2] ^= 1;
  ASSERT_NO_FATAL_FAILURE(ExpectRefusalThatKeepsTheCopy());
}

// Signed by our own key, so that only the check of the driver that it brings refuses it.
TEST_F(InternetUpdate, ADownloadForAnotherBoardLeavesTheCopyOnTheStick) {
  served_capsule_ = sim::AnotherBoardsUpdate(tools::ReadFile(FirmwareFile("flash_driver.efi")));
  ASSERT_NO_FATAL_FAILURE(ExpectRefusalThatKeepsTheCopy());
  const std::string serial = qemu.Serial();
  EXPECT_TRUE(serial.substr(serial.rfind("Check CRC32 ok!!")).contains("board: flash driver started"));
}

// The second of two quick presses comes while the image is fetched, and must not answer the question after.
TEST_F(InternetUpdate, ASecondPressDuringTheDownloadAnswersNothing) {
  ASSERT_NO_FATAL_FAILURE(Start());
  Press({"ret"});
  qemu.Press("ret");
  ASSERT_TRUE(qemu.WaitForSerial("Rom name is FW.zip"));
  ASSERT_TRUE(qemu.WaitForScreen("the offer", ShowsPrimaryButton));
  qemu.Press("ret");
  std::this_thread::sleep_for(50ms);  // After the pause of Press, 0.3 s in all.
  qemu.PressAtOnce("ret");
  ASSERT_TRUE(qemu.WaitForSerial("Check CRC32 ok!!"));
  ASSERT_TRUE(qemu.WaitForScreen("the question", ShowsPrimaryButton));
  std::this_thread::sleep_for(10s);
  EXPECT_FALSE(qemu.Serial().contains("board: flashing"));
  EXPECT_TRUE(ShowsPrimaryButton(qemu.Screenshot())) << "The question has gone";
}

// A small server's script sends the status line, the header fields and the body in segments of their own.
TEST_F(InternetUpdate, FromAServerThatAnswersInPieces) {
  ASSERT_NO_FATAL_FAILURE(Start("noauth", "pieces"));
  Press({"ret"});
  qemu.Press("ret");
  ExpectUpdateServedAs("web: /MB/FW.zip: 200 in pieces");
}

// Proxies, load balancers and storage services write their headers in ways of their own that the standard
// allows, and a server compresses what the client says it would take so.
struct HeaderWriter {
  const char* name;
  const char* web_server;  // The server guest's WEB.
  const char* server_text;
};

void PrintTo(const HeaderWriter& writer, std::ostream* out) { *out << writer.web_server; }

class InternetUpdateFrom : public InternetUpdate, public testing::WithParamInterface<HeaderWriter> {};

TEST_P(InternetUpdateFrom, AServerThatWritesItsHeaderItsOwnWay) {
  ASSERT_NO_FATAL_FAILURE(Start("noauth", GetParam().web_server));
  Press({"ret"});
  qemu.Press("ret");
  ExpectUpdateServedAs(GetParam().server_text);
}

INSTANTIATE_TEST_SUITE_P(
    Servers, InternetUpdateFrom,
    testing::Values(HeaderWriter{"LowerCaseNames", "lower-case", "web: /MB/FW.zip: 200 lower-case"},
                    HeaderWriter{"AnotherLengthFirst", "decoy-length", "web: /MB/FW.zip: 200 decoy-length"},
                    HeaderWriter{"InterimAnswerFirst", "continue", "web: /MB/FW.zip: 200 continue"},
                    HeaderWriter{"CompressingTheIndex", "nginx-gzip", "nginx: 192.0.2.50 200 /MB/FW.zip"}),
    [](const testing::TestParamInfo<HeaderWriter>& info) { return info.param.name; });

// The client gives up on the answer, and says so to the server, which would otherwise go on sending.
TEST_F(InternetUpdate, AHeaderThatNeverEndsFailsAndEndsTheConnection) {
  ASSERT_NO_FATAL_FAILURE(ExpectFailureThatEndsTheConnection("endless", "HTTP header too long"));
}

// The body would have to be decoded before it could be used.
TEST_F(InternetUpdate, ACompressedAnswerFailsAndEndsTheConnection) {
  ASSERT_NO_FATAL_FAILURE(ExpectFailureThatEndsTheConnection("compressed", "HTTP body sent with a coding"));
}

// A server that sends the header of the index a byte every 5 s.
TEST_F(InternetUpdate, ASlowHeaderFailsInTimeAndTheNextTryUpdates) {
  ASSERT_NO_FATAL_FAILURE(Start("noauth", "slow-header"));
  Press({"ret"});
  qemu.Press("ret");
  ExpectSlowServerToFailAndTheNextTryToUpdate("the client ended the slow header");
}

// One that sends the archive a byte every 5 s after its first 100,000 bytes.
TEST_F(InternetUpdate, ASlowBodyFailsInTimeAndTheNextTryUpdates) {
  ASSERT_NO_FATAL_FAILURE(Start("noauth", "slow-body"));
  Press({"ret"});
  qemu.Press("ret");
  ASSERT_NO_FATAL_FAILURE(ConfirmAfter("Rom name is FW.zip"));
  ExpectSlowServerToFailAndTheNextTryToUpdate("the client ended the slow body");
}

// A name server need not point back at the question, and may add records of other names to the answer: the
// address is the one of the name asked.
struct AnswerWriter {
  const char* name;
  const char* name_server;  // The server guest's DNS.
  const char* server_text;  // What it says after the update host's name.
};

void PrintTo(const AnswerWriter& writer, std::ostream* out) { *out << writer.name_server; }

class InternetUpdateWith : public InternetUpdate, public testing::WithParamInterface<AnswerWriter> {};

TEST_P(InternetUpdateWith, ANameServerThatWritesItsAnswerItsOwnWay) {
  ASSERT_NO_FATAL_FAILURE(Start("noauth", "nginx", GetParam().name_server));
  Press({"ret"});
  qemu.Press("ret");
  ExpectUpdateFrom("192.0.2.50");
  EXPECT_TRUE(ServerLog().contains(std::format("dns: {} {}", settings::kUpdateHost1, GetParam().server_text)))
      << ServerLog();
}

INSTANTIATE_TEST_SUITE_P(NameServers, InternetUpdateWith,
                         testing::Values(AnswerWriter{"NamesInFull", "full-names", "answered in full labels"},
                                         AnswerWriter{"AnotherNameFirst", "other-name-first",
                                                      "answered after another name"}),
                         [](const testing::TestParamInfo<AnswerWriter>& info) { return info.param.name; });

TEST_F(InternetUpdate, WithAFixedAddress) {
  ASSERT_NO_FATAL_FAILURE(Start());
  Press({"tab", "tab", "ret", "ret"});
  Fill("192 0 2 7 255 255 255 0 192 0 2 1 198 51 100 53");
  Press({"tab"});
  qemu.Press("ret");
  ExpectUpdateFrom("192.0.2.7");
}

TEST_F(InternetUpdate, OverPppoeWithPap) {
  ASSERT_NO_FATAL_FAILURE(Start("require-pap"));
  Dial(kPassword);
  ExpectUpdateFrom("203.0.113.50");
  EXPECT_TRUE(ServerLog().contains("PAP AuthAck"));
  EXPECT_TRUE(ServerLog().contains("rcvd [LCP TermReq")) << ServerLog();
}

TEST_F(InternetUpdate, OverPppoeWithChap) {
  ASSERT_NO_FATAL_FAILURE(Start("require-chap"));
  Dial(kPassword);
  ExpectUpdateFrom("203.0.113.50");
  EXPECT_TRUE(ServerLog().contains("CHAP Success"));
  EXPECT_TRUE(ServerLog().contains("rcvd [LCP TermReq")) << ServerLog();
}

}  // namespace
}  // namespace foyer::machine
