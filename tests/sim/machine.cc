/*
 * Puts the board and the driver on one set of simulated devices and drives them from a test. The
 * constructor registers the programs and loads the flash image; the phase calls then run in order,
 * with `phases_run_` telling which have begun. Firmware code runs through Run, and most input
 * calls let time pass afterwards so that the firmware can act on the input. PressDuring,
 * TypeWhileBusy and TypeAtPace instead set the one FaultInjector, which queues keys while the
 * firmware calls its services.
 */
#include "tests/sim/machine.h"

#include <gtest/gtest.h>

#include "board/board.h"
#include "board/flash/flash_driver.h"
#include "frontend/driver_entry.h"
#include "platform/firmware_files.h"
#include "platform/support/text.h"
#include "tests/sim/faults.h"
#include "tests/sim/firmware.h"
#include "tests/sim/firmware_volume.h"
#include "tests/sim/hardware.h"
#include "tests/sim/images.h"
#include "tests/sim/paths.h"
#include "tests/sim/runtime_services.h"
#include "tests/sim/shown_texts.h"
#include "tests/sim/user_pace.h"
#include "tools/common/tool.h"

namespace foyer::sim {
namespace {

// Long enough for an animation to end.
constexpr Duration kMoment = 350ms;
constexpr Duration kKeyPatience = 2s;

Handle LoadBoardImage() {
  const Bytes image = RegisterProgram("board", BoardEntry);
  Handle handle = nullptr;
  IgnoreStatus(Boot().LoadImage(false, nullptr, nullptr, image.data(), image.size(), &handle));
  return handle;
}

}  // namespace

struct Machine::Devices {
  static Devices& Make(const MachineOptions& options) {
    StartFirmware(options.boot_mode);
    // Made once in the process: the first Machine's options settle the display modes and the text
    // mode, while StartFirmware above runs for each Machine.
    static Devices devices{Display(options.display_modes), TextConsole(options.text_mode)};
    return devices;
  }

  Display display;
  TextConsole console;
  Keyboard keyboard;
  Tablet tablet;
  FlashDevice flash;
};

// `devices_` is declared before the public references, and so is bound before they are taken from
// it. It must stay ahead of them in the class.
Machine::Machine(const MachineOptions& options)
    : devices_(Devices::Make(options)),
      display(devices_.display),
      console(devices_.console),
      keyboard(devices_.keyboard),
      tablet(devices_.tablet),
      flash(devices_.flash) {
  RegisterProgram("foyer", DriverEntry, tools::ReadFile(BuildPath("generated/strings.hii")));
  RegisterProgram("flash_driver", FlashDriverEntry);
  // Read afresh for each Machine, since the flash device is shared: an edit by an earlier test
  // does not last.
  flash.contents = tools::ReadFile(BuildPath("foyer.fv"));
  flash.Install();
  if (options.install_consoles) {
    display.Install();
    console.Install();
    keyboard.Install();
  }
}

void Machine::EditVolume(const std::function<void(std::vector<tools::VolumeFile>&)>& edit) {
  std::vector<tools::VolumeFile> files = ParseVolume(flash.contents);
  edit(files);
  flash.contents = tools::BuildVolume(files);
}

void Machine::ReplaceDatabase(Bytes section) {
  EditVolume([&](std::vector<tools::VolumeFile>& files) {
    auto& sections = std::ranges::find(files, kDriverFileGuid, &tools::VolumeFile::name)->sections;
    std::ranges::find(sections, uefi::SectionType::kFreeformSubtypeGuid, &tools::Section::type)->data =
        std::move(section);
  });
}

void Machine::StartBoard() {
  if (phases_run_ >= 1) return;
  phases_run_ = 1;
  Run([] { EXPECT_EQ(board::InstallPlatform(LoadBoardImage()), Status::kSuccess); });
}

Status Machine::StartDriver() {
  StartBoard();
  // The phase counts as run before it starts, so a driver that still waits is not dispatched
  // again. The maximum keeps a 3 from PowerOn from falling back to 2.
  if (std::exchange(phases_run_, std::max(phases_run_, 2)) < 2) {
    Run([] { EXPECT_EQ(board::DispatchFirmware(), Status::kSuccess); });
  }
  return LastDispatchStatus;
}

void Machine::PowerOn() {
  StartBoard();
  // The capture is evaluated before the function starts: after StartBoard alone it sees 1 and the
  // dispatch happens here, after StartDriver it sees 2 and only the boot phase is left. A failed
  // ASSERT_EQ leaves just the lambda, without a boot phase.
  Run([dispatched = std::exchange(phases_run_, 3) >= 2] {
    if (!dispatched) ASSERT_EQ(board::DispatchFirmware(), Status::kSuccess);
    IgnoreStatus(board::RunBootPhase());
  });
}

bool Machine::Run(std::function<void()> function) {
  // A new flag for each Run: a function of an earlier Run that ends late sets its own flag, not
  // this one.
  returned_ = std::make_shared<bool>(false);
  Start([function = std::move(function), returned = returned_] {
    function();
    *returned = true;
  });
  // Time that passes in drawing is no wait, so the moment starts at the first poll.
  RunFor(0ms);
  if (!Returned()) RunFor(kMoment);
  return Returned();
}

void Machine::Wait(Duration time) {
  WaitUntil([] { return false; }, time);
}

// Looks at the condition between steps of at most 50 ms, so a limit of 120 ms is asked for as 50,
// 50 and 20 ms. A reset or a halt ends the wait early, and the condition has the last word even
// then.
bool Machine::WaitUntil(const std::function<bool()>& condition, Duration limit) {
  constexpr Duration kLookInterval = 50ms;
  const Duration deadline = Now() + limit;
  while (!condition() && Now() < deadline && !WasReset() && !Halted())
    RunFor(std::min(kLookInterval, deadline - Now()));
  return condition();
}

void Machine::Press(Key key, uint32_t modifiers) {
  LookAtTheBox();
  keyboard.Press(key, modifiers);
  RunUntil(kKeyPatience, [&] { return !keyboard.has_key(); });
  Wait(kMoment);
}

void Machine::PressDuring(std::string_view service, Key key) {
  FaultInjector = [this, service = std::string(service), key,
                   pressed = false](std::string_view called) mutable {
    if (called == service && !std::exchange(pressed, true)) keyboard.Press(key);
    return Status::kSuccess;
  };
}

void Machine::Type(std::u16string_view text) {
  for (const char16_t character : text) Press(Key{character});
}

void Machine::TypeWhileBusy(std::u16string_view text) {
  constexpr int kCallsPerKey = 3;
  // With three calls to a key, "ab" arrives in the third and the sixth call.
  FaultInjector = [this, text = std::u16string(text), next = size_t{0}, calls = 0](std::string_view) mutable {
    if (next < text.size() && ++calls % kCallsPerKey == 0) keyboard.Press(Key{text[next++]});
    return Status::kSuccess;
  };
}

void Machine::TypeAtPace(std::u16string_view text, Duration pace) {
  FaultInjector = [this, text = std::u16string(text), pace, next = size_t{0},
                   due = Now() + pace](std::string_view) mutable {
    if (next < text.size() && Now() >= due) {
      keyboard.Press(Key{text[next++]});
      // Counted from when the key was due, not from now, so that a delay does not shift the rest.
      // With a pace of 100 ms and no call before 350 ms, the next three calls bring a key each.
      due += pace;
    }
    return Status::kSuccess;
  };
}

void Machine::MoveTo(Point at) {
  tablet.screen = {int(display.width()), int(display.height())};
  tablet.MoveTo(at);
  Wait(kMoment);
}

void Machine::Click(Point at) {
  MoveTo(at);
  LookAtTheBox();
  tablet.Click(at);
  Wait(kMoment);
}

void Machine::Click(std::u16string_view text) {
  const std::optional<ShownText> shown = FindShownText(text);
  ASSERT_TRUE(shown) << "\"" << ToUtf8(text) << "\" is not on the screen:\n" << DescribeScreen();
  Click(CentreOf(shown->area));
}

bool Machine::Shows(std::u16string_view text) const { return console.Shows(text) || FindShownText(text); }

std::string Machine::DescribeScreen() const {
  return console.Dump() + DescribeShownTexts() + Chipset.debug_console;
}

Bytes Machine::Variable(std::u16string_view name) const {
  const StoredVariable* variable = FindVariable(name);
  return variable ? variable->value : Bytes();
}

void Machine::SetVariable(const VariableName& name, ByteSpan value, uint32_t attributes) {
  StoredVariable* variable = FindVariable(name.name, &name.vendor);
  // `attributes` serve only a variable that is made here; one that exists keeps its own and gets
  // the new value.
  if (!variable) variable = &Nvram.emplace_back(name.name, name.vendor, attributes);
  variable->value.assign_range(value);
}

bool Machine::WasReset() const { return ResetRequest.has_value(); }

bool Machine::Halted() const { return Chipset.halted; }

}  // namespace foyer::sim
