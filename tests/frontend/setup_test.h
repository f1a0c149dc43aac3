// What the tests of the graphical setup share.
#pragma once

#include <gtest/gtest.h>

#include "board/forms/settings.h"
#include "platform/support/load_option.h"
#include "tests/sim/forms_driver.h"
#include "tests/sim/machine.h"
#include "tests/sim/shown_texts.h"

#define EXPECT_SHOWS(text) EXPECT_TRUE(machine.Shows(text)) << machine.DescribeScreen()
#define EXPECT_HIDES(text) EXPECT_FALSE(machine.Shows(text)) << machine.DescribeScreen()

namespace foyer::sim {

// A peer's form on the two bytes of its "Data": a Speed (Slow 0, Fast 1, and Fast the default when asked),
// then a Timeout of 1 to 9 with the default 5.
inline void PublishSpeedAndTimeout(FormsDriver& driver, bool fast_by_default = false) {
  tools::IfrBuilder ifr = driver.BeginForms(u"Widget Card");
  ifr.Form(1, driver.Text(u"Widget Card"));
  ifr.OneOf({.prompt = driver.Text(u"Speed"), .id = 1, .varstore = 1});
  ifr.Option(driver.Text(u"Slow"), 0)
      .Option(driver.Text(u"Fast"), 1, 1, fast_by_default ? uefi::IfrOneOfOption::kDefault : 0)
      .End();
  ifr.Numeric({.prompt = driver.Text(u"Timeout"), .id = 2, .varstore = 1, .varstore_info = 1},
              {.minimum = 1, .maximum = 9})
      .Default(5)
      .End();
  driver.Publish(ifr.Finish());
}

// A new machine that is still switched off.
class SetupTest : public testing::Test {
 protected:
  explicit SetupTest(const MachineOptions& options = {}) : machine(options) {}

  uint8_t Stored(SetupByte byte) const { return machine.Variable(u"Setup").at(std::to_underlying(byte)); }

  board::TuningSettings StoredTuning() const {
    return *ReadAt<board::TuningSettings>(machine.Variable(kOcSettingsVariable.name));
  }

  // An option for a file named by its description.
  struct NamedOption {
    uint32_t attributes = LoadOption::kActive;
    std::u16string description;
  };

  // Options for files that do not exist, numbered from 1 and in that order.
  void AddBootOptions(const std::vector<NamedOption>& options) {
    std::vector<uint16_t> order;
    for (const NamedOption& named : options) {
      order.push_back(order.size() + 1);
      const LoadOption option = LoadOption::Make(named.attributes, named.description,
                                                 BuildFileDevicePath(nullptr, named.description));
      machine.SetVariable(GlobalVariable(OptionVariableName(OptionKind::kBoot, order.back()).c_str()),
                          option.Serialize());
    }
    machine.SetVariable(kBootOrderVariable, ElementBytes(order));
  }

  std::vector<uint16_t> StoredBootOrder() const {
    return ReadArray<uint16_t>(machine.Variable(u"BootOrder"));
  }

  void Confirm(Key key) {
    machine.Press(key);
    machine.Press(Key::kEnter);
  }

  Machine machine;
};

}  // namespace foyer::sim
