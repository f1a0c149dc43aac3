// Random keys and pointer events through all of setup; the sanitizers and the simulated firmware judge.
// FOYER_RANDOM_SEED and FOYER_RANDOM_EVENTS choose another run.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "platform/support/text.h"
#include "tests/sim/machine.h"
#include "tests/sim/shown_texts.h"
#include "tests/sim/volume.h"

namespace foyer::sim {
namespace {

unsigned Setting(const char* name, unsigned fallback) {
  return std::getenv(name) ? std::atoi(std::getenv(name)) : fallback;
}

class RandomUser {
 public:
  RandomUser(Machine& machine, unsigned seed) : machine_(machine), random_(seed) {}

  void Act() {
    const size_t kind = Below(100);
    if (kind < 55) {
      PressAny({kUp,   kDown,  kDown,  kDown,   kLeft,   kRight,    kEnter, kEnter, kEnter,     kTab,
                kPlus, kMinus, kSpace, kEscape, kPageUp, kPageDown, kHome,  kEnd,   kBackspace, kDelete});
    } else if (kind < 59) {
      PressAny({kF1, kF2, kF3, kF5, kF6, kF7, kF8, kF10, kF11, kF12});
    } else if (kind < 66) {
      machine_.keyboard.Press(Key(u' ' + Below(u'~' - u' ')), Below(8) == 0 ? uefi::kLeftControl : 0);
    } else if (kind < 88) {
      machine_.tablet.Click(Target(), Below(20) == 0 ? Tablet::kRight : Tablet::kLeft);
    } else if (kind < 94) {
      Drag();
    } else {
      machine_.tablet.TurnWheel(int(Below(7)) - 3);
    }
    // Often too short for an animation to end.
    RunFor(Below(4) == 0 ? 150ms : 15ms);
  }

 private:
  using enum Key;

  size_t Below(size_t limit) { return random_() % limit; }
  void PressAny(std::initializer_list<Key> keys) {
    machine_.keyboard.Press(keys.begin()[Below(keys.size())]);
  }

  Point Target() {
    const std::vector<ShownText> texts = ShownTexts();
    if (!texts.empty() && Below(4) != 0) return CentreOf(texts[Below(texts.size())].area);
    return {int(Below(machine_.display.width())), int(Below(machine_.display.height()))};
  }

  void Drag() {
    machine_.tablet.MoveTo(Target());
    machine_.tablet.Press();
    machine_.tablet.MoveTo(Target());
    if (Below(4) != 0) machine_.tablet.Release();
  }

  Machine& machine_;
  std::mt19937 random_;
};

bool cold_reset = false;

// After a save the machine then has nothing to boot, and returns to setup. There is no way back from a cold
// reset.
void EFIAPI IgnoreReset(uefi::ResetType type, Status, size_t, const void*) {
  cold_reset |= type == uefi::ResetType::kCold;
}

TEST(RandomUser, CannotBreakSetup) {
  Machine machine;
  Volume stick({.bus = Volume::Bus::kUsb});
  machine.EnterSetup();
  Runtime().ResetSystem = IgnoreReset;

  RandomUser user(machine, Setting("FOYER_RANDOM_SEED", 1));
  std::set<std::u16string> seen;
  unsigned event = 0;
  for (; event < Setting("FOYER_RANDOM_EVENTS", 1500); ++event) {
    user.Act();
    if (cold_reset) break;
    ASSERT_FALSE(machine.Halted() || machine.WasReset()) << machine.DescribeScreen();
    if (event % 10 != 0) continue;
    for (const ShownText& shown : ShownTexts()) seen.insert(shown.text);
  }
  std::printf("%u events, %zu different texts\n", event, seen.size());
  // A run that agreed to a cold reset had reached and answered the question before it, and so was not stuck.
  if (!cold_reset) EXPECT_GT(seen.size(), 200u) << "the run was stuck on:\n" << machine.DescribeScreen();
}

}  // namespace
}  // namespace foyer::sim
