// The reference board in QEMU, as `make run` starts it, for one test.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/machine/nvram.h"
#include "tests/machine/screen.h"

namespace foyer::machine {

using namespace std::chrono_literals;

// The child ends with the test, however that ends.
pid_t Spawn(const std::vector<std::string>& command);
// Runs a program of the host, and says whether it succeeded.
bool Run(const std::vector<std::string>& command);

// A file of the firmware build, such as "board.efi".
std::filesystem::path FirmwareFile(std::string_view name);

// The machine's files lie in build/machine-tests/<test>. A test that fails leaves them there, with serial.log
// and failure.png.
class Qemu {
 public:
  static constexpr std::chrono::seconds kLimit = 90s;

  // A new machine, switched off.
  Qemu();
  ~Qemu();
  Qemu(const Qemu&) = delete;
  Qemu& operator=(const Qemu&) = delete;

  const std::filesystem::path& state() const { return state_; }
  Nvram nvram() const { return Nvram(state_ / "nvram.fd"); }
  // Only while the machine is off. `name` is a path from the root, such as "EFI/BOOT/BOOTX64.EFI".
  void CopyToUsbDrive(const std::filesystem::path& file, const std::filesystem::path& name);

  // The arguments are added to QEMU's.
  void Start(std::vector<std::string> arguments = {});
  void Stop();
  void Reset();

  // A wait that runs out, a crash of the firmware and the end of QEMU each fail the test and give false.
  [[nodiscard]] bool WaitUntil(std::string_view what, const std::function<bool()>& done,
                               std::chrono::seconds limit = kLimit);
  // Looks only at what came after the text that the last such wait found.
  [[nodiscard]] bool WaitForSerial(std::string_view text, std::chrono::seconds limit = kLimit);
  [[nodiscard]] bool WaitForScreen(std::string_view what, const std::function<bool(const Screen&)>& done,
                                   std::chrono::seconds limit = kLimit);
  // The first screen on which `done` holds may still be being drawn. This waits until `done` holds for one
  // that has stopped changing, a screendump that `same` finds alike the one taken kStillTime or more before
  // it, and gives that screen, or nothing when the wait fails. Wait so for whatever is then compared, saved
  // or clicked at.
  [[nodiscard]] std::optional<Screen> WaitForStillScreen(std::string_view what,
                                                         const std::function<bool(const Screen&)>& done,
                                                         const Likeness& same = std::equal_to<Screen>(),
                                                         std::chrono::seconds limit = kLimit);
  // Until that part of the screen has stopped changing, whatever it shows.
  [[nodiscard]] std::optional<Screen> WaitForStillArea(std::string_view what, Area area);
  // Longer than the firmware takes to draw any one thing, however busy the machine.
  static constexpr auto kStillTime = 100ms;
  // Until the board has handed over to the POST manager, which takes keys from then on.
  [[nodiscard]] bool WaitForPost() { return WaitForSerial("board: running POST"); }

  // Everything since Start. It holds what the text console shows, too.
  std::string Serial() const;
  Screen Screenshot();
  void SaveScreenshot(const std::filesystem::path& png);

  // In QEMU's names: "ret", "delete", "ctrl-f1".
  void Press(std::string_view keys);
  // The same, without first giving a box that has just come up the time to settle.
  void PressAtOnce(std::string_view keys);
  // Letters, digits and blanks.
  void Type(std::string_view text);
  // As a person types who does not wait for what the keys bring up: one key each `pace`.
  void PressAtPace(const std::vector<std::string>& keys, std::chrono::milliseconds pace);
  // QEMU's name for the key of a letter, a digit, a blank or Enter ("\r").
  static std::string KeyOf(char character);
  // In pixels of a screen of 1024 x 768.
  void MovePointer(int x, int y);
  void SetButton(bool down);
  void Click(int x, int y);
  // How long a quick hand holds the button down in each click of a double or triple click.
  static constexpr std::chrono::milliseconds kQuickHold{40};
  // Presses the button at (x, y) once for each of `holds`, holding it down that long; each press comes
  // `pause` after the one before it was let go.
  void PressInTurn(int x, int y, const std::vector<std::chrono::milliseconds>& holds,
                   std::chrono::milliseconds pause);
  // Holds the button down for `hold`, and presses it again `pause` after letting it go; that press is let go
  // at once.
  void DoubleClick(int x, int y, std::chrono::milliseconds hold, std::chrono::milliseconds pause) {
    PressInTurn(x, y, {hold, kQuickHold}, pause);
  }

  // Runs a command of QEMU's machine protocol, whose arguments are a JSON object, and gives the reply.
  std::string Execute(std::string_view command, std::string_view arguments = "{}");

 private:
  std::string ReadLine();
  std::string Crash() const;
  // True once QEMU has exited by itself; it is then reaped, and nothing more is sent to it.
  bool Ended();
  void SendInput(const std::string& events);
  // Returns at once.
  void SendInputAtOnce(const std::string& events);
  // Returns at once.
  void SendKeys(std::string_view keys);

  std::filesystem::path state_;
  pid_t process_ = 0;
  int monitor_ = -1;
  size_t serial_position_ = 0;
};

}  // namespace foyer::machine
