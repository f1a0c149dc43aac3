#include "platform/support/variables.h"

#include <gtest/gtest.h>

#include "tests/sim/machine.h"
#include "tests/sim/runtime_services.h"

namespace foyer {
namespace {

constexpr VariableName kRecord{u"Record", "5D2B3F3C-1C61-4B5E-9C0B-6F4D8E2A7B10"_guid};
// What an operating system stores every variable with.
constexpr uint32_t kStoredByTheSystem = uefi::kVariableDefaultAttributes;
constexpr uint32_t kFirmwareOwn = uefi::kVariableBootService;

// As UEFI has it, a variable's attributes cannot change while it exists: a write with others fails and
// changes nothing. The firmware's own records have to take the place of such a one.
TEST(Variables, AWriteWithOtherAttributesFailsAndAReplacementTakesThePlace) {
  sim::Machine machine;
  machine.SetVariable(kRecord, Bytes{7}, kStoredByTheSystem);
  const auto stored = [] { return *sim::FindVariable(kRecord.name, &kRecord.vendor); };

  EXPECT_EQ(WriteVariable(kRecord, kFirmwareOwn, Bytes{0}), Status::kInvalidParameter);
  EXPECT_EQ(stored().value, Bytes{7});
  EXPECT_EQ(stored().attributes, kStoredByTheSystem);

  EXPECT_EQ(ReplaceVariable(kRecord, kFirmwareOwn, Bytes{0}), Status::kSuccess);
  EXPECT_EQ(stored().value, Bytes{0});
  EXPECT_EQ(stored().attributes, kFirmwareOwn);
  EXPECT_EQ(ReplaceVariable(kRecord, kFirmwareOwn, Bytes{1}), Status::kSuccess) << "its own is written over";
  EXPECT_EQ(stored().value, Bytes{1});
}

}  // namespace
}  // namespace foyer
