// What the tests of the graphical setup share.
#pragma once

#include <gtest/gtest.h>

#include "board/forms/settings.h"
#include "platform/support/load_option.h"
#include "tests/sim/machine.h"
#include "tests/sim/shown_texts.h"

#define EXPECT_SHOWS(text) EXPECT_TRUE(machine.Shows(text)) << machine.DescribeScreen()
#define EXPECT_HIDES(text) EXPECT_FALSE(machine.Shows(text)) << machine.DescribeScreen()

namespace foyer::sim {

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
