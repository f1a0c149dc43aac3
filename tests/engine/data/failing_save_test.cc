#include <gtest/gtest.h>

#include "engine/boot/boot_options.h"
#include "engine/data/default_sets.h"
#include "engine/data/exit_actions.h"
#include "engine/data/variable_cache.h"
#include "platform/setup/setup_bytes.h"
#include "platform/support/text.h"
#include "tests/sim/faults.h"
#include "tests/sim/machine.h"
#include "tests/sim/runtime_services.h"

namespace foyer::sim {
namespace {

void EditSettingsAndBootOrder() {
  EnumerateBootOptions();
  ASSERT_EQ(BuildVariableCache(&*StandardDefaults), Status::kSuccess);
  EXPECT_EQ(VarCacheWrite(VariableIndex::kSetup, size_t(SetupByte::kStartInEasyMode), Bytes{1, 2, 1}),
            Status::kSuccess);
  EXPECT_EQ(VarCacheWrite(VariableIndex::kPostTimeout, 0, AsBytes<uint16_t>(300)), Status::kSuccess);
  EXPECT_EQ(VarCacheWrite(VariableIndex::kBootOrder, 0, AsBytes<uint16_t>(2)), Status::kSuccess);
  EXPECT_EQ(VarCacheWrite(VariableIndex::kBootOrder, 2, AsBytes(BootOptions().disabled_marker())),
            Status::kSuccess);
}

TEST(Saving, LeavesEachVariableWhollyOldOrNewWhicheverCallFails) {
  Machine machine;
  for (const char16_t* name : {u"Boot0000", u"Boot0001", u"Boot0002"}) {
    const LoadOption option = LoadOption::Make(LoadOption::kActive, name, BuildFileDevicePath(nullptr, name));
    machine.SetVariable(GlobalVariable(name), option.Serialize());
  }
  EXPECT_EQ(machine.StartDriver(), Status::kSuccess);
  EnumerateBootOptions();
  ASSERT_EQ(ReloadSetupData(), Status::kSuccess);
  ASSERT_TRUE(SaveChangesWithoutPrompt());

  const std::vector<StoredVariable> before = Nvram;
  EditSettingsAndBootOrder();
  ASSERT_TRUE(SaveChangesWithoutPrompt());
  const std::vector<StoredVariable> after = Nvram;
  ASSERT_NE(before, after);

  for (size_t call = 0;; ++call) {
    Nvram = before;
    EditSettingsAndBootOrder();
    const std::optional<std::string> failed = FailOneCall(call, [&] {
      for (machine.Run([] { std::ignore = SaveChangesWithoutPrompt(); }); !machine.Returned();)
        machine.Press(Key::kEnter);
    });
    if (!failed) break;
    for (const StoredVariable& variable : Nvram) {
      EXPECT_TRUE(std::ranges::contains(before, variable) || std::ranges::contains(after, variable))
          << ToUtf8(variable.name) << " after call " << call << ", " << *failed;
    }
    for (const StoredVariable& variable : after)
      EXPECT_TRUE(FindVariable(variable.name)) << ToUtf8(variable.name) << " after call " << call;
  }
}

}  // namespace
}  // namespace foyer::sim
