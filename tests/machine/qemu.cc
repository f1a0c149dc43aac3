/*
 * Runs a QEMU process through a script and drives it over a socket pair that carries QEMU's
 * machine protocol in JSON. Keys, pointer events and screendumps go out through Execute, which
 * sends one command and reads lines until its reply; the serial text comes back through a file
 * instead. The waits for text or pictures poll through WaitUntil, which also watches for a crash
 * and for the end of the process. process_ and monitor_ are cleared together, by Stop or Ended.
 */
#include "tests/machine/qemu.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/post/post_keys.h"
#include "tools/common/tool.h"

namespace foyer::machine {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = FOYER_SOURCE_DIR;

// The firmware drops keys that are typed ahead, and polls the tablet.
constexpr auto kInputPause = 250ms;

}  // namespace

pid_t Spawn(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  const pid_t child = fork();
  if (child != 0) return child;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  execvp(arguments[0], arguments.data());
  // Reached only when execvp fails. _exit leaves out the exit handlers and the buffered output
  // that the child copied from the test.
  _exit(127);
}

bool Run(const std::vector<std::string>& command) {
  // Stays -1, a failure, if waitpid fails. Death by a signal gives a value other than 0, too.
  int status = -1;
  waitpid(Spawn(command), &status, 0);
  return status == 0;
}

fs::path FirmwareFile(std::string_view name) { return kRoot / "build/firmware" / name; }

Qemu::Qemu() {
  static int machines = 0;
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  state_ = kRoot / "build/machine-tests" /
           std::format("{}.{}.{}", test.test_suite_name(), test.name(), ++machines);
  fs::remove_all(state_);
  EXPECT_TRUE(Run({kRoot / "scripts/make-state.sh", state_})) << "is the firmware built?";
}

Qemu::~Qemu() {
  const bool failed = testing::Test::HasFailure();
  // Before Stop, since QEMU itself writes the picture.
  if (failed && !Ended()) SaveScreenshot(state_ / "failure.png");
  Stop();
  if (failed) {
    std::cerr << "The serial log and a screenshot are in " << state_ << '\n';
  } else {
    fs::remove_all(state_);
  }
}

void Qemu::CopyToUsbDrive(const fs::path& file, const fs::path& name) {
  const std::string drive = state_ / "usb.img";
  fs::path folder;
  // Each folder before those in it: for EFI/BOOT/BOOTX64.EFI, ::EFI and then ::EFI/BOOT. The
  // result is ignored, as a folder may be there from an earlier copy.
  for (const fs::path& part : name.parent_path())
    Run({"mmd", "-D", "s", "-i", drive, "::" + (folder /= part).string()});
  EXPECT_TRUE(Run({"mcopy", "-D", "o", "-i", drive, file, "::" + name.string()})) << file;
}

void Qemu::Start(std::vector<std::string> arguments) {
  Stop();
  // Emptied together with the position, before QEMU starts, so that no wait finds text of the run
  // before.
  tools::WriteFile(state_ / "serial.log", {});
  serial_position_ = 0;
  int ends[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
  arguments.insert(arguments.begin(),
                   {kRoot / "scripts/run-machine.sh", state_, "-display", "none", "-serial",
                    "file:" + (state_ / "serial.log").string(), "-chardev",
                    std::format("socket,id=qmp,fd={}", ends[1]), "-mon", "qmp,mode=control"});
  process_ = Spawn(arguments);
  // QEMU has inherited this end under the same number. With the test's copy closed, reading
  // monitor_ reports the end once QEMU is gone, instead of waiting for kLimit.
  close(ends[1]);
  monitor_ = ends[0];
  // The protocol takes no other command before this one.
  Execute("qmp_capabilities");
}

void Qemu::Stop() {
  // Also keeps kill from getting 0, which would signal the test's own process group.
  if (!process_) return;
  kill(process_, SIGKILL);
  waitpid(std::exchange(process_, 0), nullptr, 0);
  close(std::exchange(monitor_, -1));
}

void Qemu::Reset() { Execute("system_reset"); }

bool Qemu::Ended() {
  if (!process_) return true;
  if (waitpid(process_, nullptr, WNOHANG) != process_) return false;
  process_ = 0;
  close(std::exchange(monitor_, -1));
  return true;
}

// Empty when QEMU has gone or does not answer.
std::string Qemu::ReadLine() {
  std::string line;
  pollfd monitor{.fd = monitor_, .events = POLLIN};
  // Byte by byte, so that nothing after the line is taken from the socket and no buffer has to
  // last between calls. The limit holds for each byte.
  while (!line.ends_with('\n')) {
    char next = 0;
    if (poll(&monitor, 1, std::chrono::milliseconds(kLimit).count()) != 1 || read(monitor_, &next, 1) != 1)
      return {};
    line += next;
  }
  return line;
}

std::string Qemu::Execute(std::string_view command, std::string_view arguments) {
  const std::string request = std::format(R"({{"execute":"{}","arguments":{}}})", command, arguments);
  // MSG_NOSIGNAL turns a closed socket into a failed send; SIGPIPE would end the test program.
  const bool sent = send(monitor_, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request);
  std::string reply;
  // The greeting and events come in between.
  while (sent && !(reply = ReadLine()).empty() && !reply.starts_with(R"({"error")")) {
    if (reply.starts_with(R"({"return")")) return reply;
  }
  ADD_FAILURE() << request << " failed: " << (reply.empty() ? "QEMU has ended" : reply);
  return {};
}

std::string Qemu::Serial() const { return tools::ReadTextFile(state_ / "serial.log"); }

// The line that tells of it; empty when there is none.
std::string Qemu::Crash() const {
  const std::string log = Serial();
  for (const char* sign : {"Exception Type", "board: cannot go on", "Foyer halted: "}) {
    // The signs are tried in the order of the list, wherever they stand in the log. A last line
    // without its newline is given up to the end of the log.
    if (const size_t at = log.find(sign); at != log.npos) return log.substr(at, log.find('\n', at) - at);
  }
  return {};
}

bool Qemu::WaitUntil(std::string_view what, const std::function<bool()>& done, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // `done` is asked first, so a condition that already holds passes even with a crash in the log.
  // The limit is looked at between calls, and a slow `done` can overrun it.
  while (!done()) {
    std::string problem = Crash();
    // What the machine did just before it switched itself off still counts.
    if (Ended() && !done()) problem = "QEMU has ended";
    if (std::chrono::steady_clock::now() > deadline) problem = "the time ran out";
    if (!problem.empty()) {
      ADD_FAILURE() << "waiting for \"" << what << "\": " << problem;
      return false;
    }
    std::this_thread::sleep_for(100ms);
  }
  return true;
}

bool Qemu::WaitForSerial(std::string_view text, std::chrono::seconds limit) {
  const auto arrived = [&] {
    const size_t at = Serial().find(text, serial_position_);
    // Text of 10 characters found at 300 moves the position to 310, so the same text must be
    // printed again to count again.
    if (at != std::string::npos) serial_position_ = at + text.size();
    return at != std::string::npos;
  };
  return WaitUntil(text, arrived, limit);
}

bool Qemu::WaitForScreen(std::string_view what, const std::function<bool(const Screen&)>& done,
                         std::chrono::seconds limit) {
  return WaitUntil(what, [&] { return done(Screenshot()); }, limit);
}

std::optional<Screen> Qemu::WaitForStillScreen(std::string_view what,
                                               const std::function<bool(const Screen&)>& done,
                                               const Likeness& same, std::chrono::seconds limit) {
  std::optional<Screen> earlier, still;
  std::chrono::steady_clock::time_point earlier_time;
  const auto stopped = [&] {
    // WaitUntil can ask again after a yes, so the answer has to stay.
    if (still) return true;
    if (earlier) std::this_thread::sleep_until(earlier_time + kStillTime);
    const auto taken = std::chrono::steady_clock::now();
    Screen screen = Screenshot();
    // The later of two shots becomes the next one's reference: for A, B, B, the third is compared
    // with the second and returned if `done` holds for it.
    if (earlier && same(*earlier, screen) && done(screen)) {
      still = std::move(screen);
      return true;
    }
    earlier = std::move(screen);
    earlier_time = taken;
    return false;
  };
  if (!WaitUntil(what, stopped, limit)) return std::nullopt;
  return still;
}

std::optional<Screen> Qemu::WaitForStillArea(std::string_view what, Area area) {
  return WaitForStillScreen(what, [](const Screen&) { return true; }, AlikeIn(area));
}

Screen Qemu::Screenshot() {
  const fs::path file = state_ / "screen.ppm";
  Execute("screendump", std::format(R"({{"filename":"{}"}})", file.string()));
  return Screen::FromPpm(file);
}

void Qemu::SaveScreenshot(const fs::path& png) {
  Execute("screendump", std::format(R"({{"filename":"{}","format":"png"}})", fs::absolute(png).string()));
}

void Qemu::Press(std::string_view keys) {
  // What the test waited for may be a box that has just come up, which throws keys away while it settles.
  std::this_thread::sleep_for(kBoxSettleTime + kInputPause / 2);
  PressAtOnce(keys);
}

void Qemu::PressAtOnce(std::string_view keys) {
  SendKeys(keys);
  std::this_thread::sleep_for(kInputPause);
}

void Qemu::SendKeys(std::string_view keys) {
  // An unknown key comes back as text in a normal reply, which Execute does not count as a
  // failure.
  Execute("human-monitor-command", std::format(R"({{"command-line":"sendkey {} 30"}})", keys));
}

std::string Qemu::KeyOf(char character) {
  if (character == ' ') return "spc";
  if (character == '\r') return "ret";
  // 'A' gives "shift-a" and '7' gives "7". tolower returns an int, which {} alone would print as a
  // number.
  return std::format("{}{:c}", std::isupper(character) ? "shift-" : "", std::tolower(character));
}

void Qemu::Type(std::string_view text) {
  bool first = true;
  for (const char character : text)
    std::exchange(first, false) ? Press(KeyOf(character)) : PressAtOnce(KeyOf(character));
}

void Qemu::PressAtPace(const std::vector<std::string>& keys, std::chrono::milliseconds pace) {
  for (const std::string& key : keys) {
    // Taken before the key is sent, so the time that sending takes is part of the pace.
    const auto next = std::chrono::steady_clock::now() + pace;
    SendKeys(key);
    std::this_thread::sleep_until(next);
  }
}

void Qemu::SendInput(const std::string& events) {
  SendInputAtOnce(events);
  std::this_thread::sleep_for(kInputPause);
}

void Qemu::SendInputAtOnce(const std::string& events) {
  Execute("input-send-event", std::format(R"({{"events":[{}]}})", events));
}

void Qemu::MovePointer(int x, int y) {
  const auto axis = [](char name, int pixel, int pixels) {
    constexpr int kTabletRange = 0x8000;
    // The middle of the pixel, so that rounding does not reach a neighbour: 512 of 1024 gives 1025
    // * 32768 / 2048 = 16400, which scales back to 512.5.
    return std::format(R"({{"type":"abs","data":{{"axis":"{}","value":{}}}}})", name,
                       (2 * pixel + 1) * kTabletRange / (2 * pixels));
  };
  SendInput(axis('x', x, 1024) + "," + axis('y', y, 768));
}

namespace {

std::string ButtonEvent(bool down) {
  return std::format(R"({{"type":"btn","data":{{"button":"left","down":{}}}}})", down);
}

}  // namespace

void Qemu::SetButton(bool down) { SendInput(ButtonEvent(down)); }

void Qemu::Click(int x, int y) {
  MovePointer(x, y);
  SetButton(true);
  SetButton(false);
}

void Qemu::PressInTurn(int x, int y, const std::vector<std::chrono::milliseconds>& holds,
                       std::chrono::milliseconds pause) {
  MovePointer(x, y);
  for (bool first = true; const std::chrono::milliseconds hold : holds) {
    if (!std::exchange(first, false)) std::this_thread::sleep_for(pause);
    // Without kInputPause, which would lengthen the holds. With holds of 40 ms and a pause of 60
    // ms, the second press comes about 100 ms after the first.
    SendInputAtOnce(ButtonEvent(true));
    std::this_thread::sleep_for(hold);
    SendInputAtOnce(ButtonEvent(false));
  }
  std::this_thread::sleep_for(kInputPause);
}

}  // namespace foyer::machine
