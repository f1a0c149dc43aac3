// The reference board and the driver on the simulated firmware, as a user meets them.
//
// The firmware runs only inside the calls below. Between them a test may call the driver's functions
// directly, as long as they do not wait for input.
#pragma once

#include <functional>
#include <optional>

#include "platform/support/variables.h"
#include "platform/uefi/hob.h"
#include "tests/sim/display.h"
#include "tests/sim/flash_device.h"
#include "tests/sim/keyboard.h"
#include "tests/sim/scheduler.h"
#include "tests/sim/tablet.h"
#include "tests/sim/text_console.h"
#include "tools/volume/volume_builder.h"

namespace foyer::sim {

using namespace std::chrono_literals;

struct MachineOptions {
  std::vector<Display::Resolution> display_modes = {{1024, 768}, {800, 600}, {640, 480}};
  TextConsole::Mode text_mode = TextConsole::Mode::k100x31;
  // When false, the test installs the display, the console and the keyboard in an order of its own.
  bool install_consoles = true;
  uefi::BootMode boot_mode = uefi::BootMode::kFullConfiguration;
};

class Machine {
 public:
  explicit Machine(const MachineOptions& options = {});

  // Changes the files in the flash chip, before they are loaded.
  void EditVolume(const std::function<void(std::vector<tools::VolumeFile>&)>& edit);
  // Puts another section in place of the board's setup database.
  void ReplaceDatabase(Bytes section);

  // The board's phases. Each runs those before it that have not run yet.
  void StartBoard();
  // Gives what the driver's entry returned, or kNotStarted while it waits, as for a password.
  Status StartDriver();
  // Returns while POST waits for keys.
  void PowerOn();

  // Runs `function` as firmware code, until it returns (true) or has waited a moment for something (false).
  bool Run(std::function<void()> function);
  // Whether the function of the last Run has returned by now.
  bool Returned() const { return *returned_; }
  void Wait(Duration time);
  bool WaitUntil(const std::function<bool()>& condition, Duration limit = 30s);

  // Each returns when the firmware has taken the input and has had a moment to act on it.
  void Press(Key key, uint32_t modifiers = 0);
  // Puts the key in the keyboard's queue when the firmware next calls `service`, as a key comes that was
  // pressed while the firmware was busy. Returns at once.
  void PressDuring(std::string_view service, Key key);
  void Type(std::u16string_view text);
  // As a person types who does not wait for what the keys bring up. Both return at once. By the firmware's
  // work: a key at every few of its calls, so that keys come in while it is busy and on while it waits.
  void TypeWhileBusy(std::u16string_view text);
  // By the clock: a key each `pace`, from now on.
  void TypeAtPace(std::u16string_view text, Duration pace);
  void MoveTo(Point at);
  void Click(Point at);
  // Clicks a text of the graphical setup, and fails the test when it is not in sight.
  void Click(std::u16string_view text);

  // Steps through the graphical setup, by keyboard. Each fails the test when its text is not there.
  // Presses DEL, after PowerOn when that has not run yet.
  void EnterSetup();
  void OpenTab(std::u16string_view title);
  // Moves the focus to the row with that prompt, on the page that is shown or else on that of another tab.
  void Select(std::u16string_view prompt);
  // Selects the row and presses Enter.
  void Open(std::u16string_view prompt);
  void Choose(std::u16string_view prompt, std::u16string_view option);
  // Replaces the text or the number in the row's field.
  void Fill(std::u16string_view prompt, std::u16string_view text);

  // The last text in the row with that prompt; nothing when the row is not in sight.
  std::optional<std::u16string> ValueOf(std::u16string_view prompt) const;
  // The text of what has the focus; for a row its prompt.
  std::u16string FocusedText() const;
  // Saves NAME.txt, the texts in sight, and for `make screenshots` NAME.png (see ScreenTextsFolder).
  void Screenshot(const std::string& name) const;

  // On the text console or in the graphical setup.
  bool Shows(std::u16string_view text) const;
  std::string DescribeScreen() const;

  // Empty when there is no such variable.
  Bytes Variable(std::u16string_view name) const;
  void SetVariable(const VariableName& name, ByteSpan value,
                   uint32_t attributes = uefi::kVariableDefaultAttributes);
  bool WasReset() const;
  bool Halted() const;

 private:
  // The devices outlive a test's own Machine, since the driver's singletons still point to them.
  struct Devices;
  Devices& devices_;
  int phases_run_ = 0;
  std::shared_ptr<bool> returned_ = std::make_shared<bool>(true);

 public:
  Display& display;
  TextConsole& console;
  Keyboard& keyboard;
  Tablet& tablet;
  FlashDevice& flash;
};

}  // namespace foyer::sim
