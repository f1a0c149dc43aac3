// The counts and statuses through which the engine and the board tell the forms what this boot found. An
// operating system can store a variable of the same name, non-volatile and with runtime access, which the
// firmware's own write for boot services alone cannot change: the forms then listed what that one claimed.
#include "platform/setup/board_variables.h"
#include "platform/setup/boot_variables.h"
#include "platform/support/text.h"
#include "tests/frontend/setup_test.h"
#include "tests/sim/runtime_services.h"

namespace foyer::sim {
namespace {

class StoredCounts : public SetupTest {};

TEST_F(StoredCounts, GiveWayToThoseOfThisBoot) {
  const VariableName counts[] = {kBootManagerVariable,      kBootNowCountVariable, kDriverManagerVariable,
                                 kDynamicPageCountVariable, kLegacyDevVariable,    kLegacyGroupVariable,
                                 kSecureVarPresentVariable};
  for (const VariableName& count : counts) machine.SetVariable(count, AsBytes(uint16_t{0xFFFF}));
  AddBootOptions({{.description = u"First"}, {.description = u"Second"}});
  machine.EnterSetup();
  machine.Choose(u"Boot Option #2", u"First");
  EXPECT_HIDES(u"Boot Option #3");

  for (const VariableName& count : counts) {
    const StoredVariable* stored = FindVariable(count.name, &count.vendor);
    ASSERT_TRUE(stored) << ToUtf8(count.name);
    EXPECT_EQ(stored->attributes, uefi::kVariableBootService) << ToUtf8(count.name);
    EXPECT_NE(ReadAt<uint16_t>(stored->value).value_or(0xFFFF), 0xFFFF) << ToUtf8(count.name);
  }
}

}  // namespace
}  // namespace foyer::sim
