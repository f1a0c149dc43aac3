#include "engine/data/variable_cache.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/data/setup_tables.h"
#include "engine/data/variable_storage.h"
#include "engine/forms/languages.h"
#include "platform/support/text.h"
#include "tests/sim/faults.h"
#include "tests/sim/machine.h"

namespace foyer::sim {
namespace {

constexpr VariableIndex kTimeout = VariableIndex::kPostTimeout;

class VariableCache : public testing::Test {
 protected:
  void SetUp() override {
    machine.SetVariable(GlobalVariable(u"Timeout"), Bytes{5, 0});
    ASSERT_EQ(machine.StartDriver(), Status::kSuccess);
  }

  static Bytes Cached(VariableIndex index) { return {std::from_range, LiveCache->Value(index)}; }

  Machine machine;
};

TEST_F(VariableCache, ReadsZerosPastTheEndAndGrowsOnAWriteThere) {
  Bytes value(4, 0xEE);
  EXPECT_EQ(VarCacheRead(kTimeout, 0, value), Status::kSuccess);
  EXPECT_EQ(value, (Bytes{5, 0, 0, 0}));

  EXPECT_EQ(VarCacheWrite(kTimeout, 4, Bytes{9}), Status::kSuccess);
  EXPECT_EQ(Cached(kTimeout), (Bytes{5, 0, 0, 0, 9}));
  EXPECT_EQ(machine.Variable(u"Timeout"), (Bytes{5, 0}));
  EXPECT_EQ(VarCacheWrite(kNoVariable, 0, Bytes{1}), Status::kInvalidParameter);
}

TEST_F(VariableCache, AnEntryKeepsItsAddressThroughARebuild) {
  const uint8_t* address = (*LiveCache)[kTimeout].data();
  EXPECT_EQ(VarCacheWrite(kTimeout, 0, Bytes{7}), Status::kSuccess);
  ASSERT_EQ(BuildVariableCache(), Status::kSuccess);
  EXPECT_EQ((*LiveCache)[kTimeout].data(), address);
  EXPECT_EQ(Cached(kTimeout), (Bytes{5, 0}));
}

TEST_F(VariableCache, TheLanguageIsAPositionAndIsStoredAtOnce) {
  const uint8_t german =
      std::ranges::find(LanguageList(), "de-DE", &LanguageEntry::code) - LanguageList().begin();
  EXPECT_EQ(VarCacheWrite(VariableIndex::kLanguage, 0, AsBytes(german)), Status::kSuccess);
  EXPECT_EQ(AsciiIn(machine.Variable(u"PlatformLang")), "de-DE");
  EXPECT_EQ(VarCacheRead<uint8_t>(VariableIndex::kLanguage).value_or(0), german);

  EXPECT_EQ(VarCacheWrite(VariableIndex::kLanguage, 0, Bytes{99, 0}), Status::kInvalidParameter);
  EXPECT_EQ(AsciiIn(machine.Variable(u"PlatformLang")), "de-DE");
  EXPECT_EQ(AsciiIn(Cached(VariableIndex::kLanguage)), "de-DE");
}

TEST_F(VariableCache, OnlyASettingCountsAsAChange) {
  VariableWrittenFlag = false;
  EXPECT_EQ(VarCacheWrite(VariableIndex::kBootOptionCount, 0, Bytes{1}), Status::kSuccess);
  EXPECT_EQ(VarCacheWriteNoHook(kTimeout, 0, Bytes{1}), Status::kSuccess);
  EXPECT_FALSE(VariableWrittenFlag);
  EXPECT_EQ(VarCacheWrite(kTimeout, 0, Bytes{1}), Status::kSuccess);
  EXPECT_TRUE(VariableWrittenFlag);
}

TEST_F(VariableCache, AWriteThatDoesNotReachStorageLeavesStorageAsItWas) {
  EXPECT_EQ(VarCacheWrite(kTimeout, 0, Bytes{7}), Status::kSuccess);
  FailEvery("SetVariable", Status::kWriteProtected);
  EXPECT_EQ(WriteVariableByIndex(kTimeout, Cached(kTimeout)), Status::kWriteProtected);
  EXPECT_EQ(Cached(kTimeout), (Bytes{7, 0}));

  GetVariableRecord(kTimeout)->flags.never_written = true;
  EXPECT_EQ(WriteVariableByIndex(kTimeout, Cached(kTimeout)), Status::kSuccess);
  EXPECT_EQ(Cached(kTimeout), (Bytes{5, 0}));
}

TEST_F(VariableCache, WorksAfterTheCleanup) {
  EXPECT_EQ(EngineCleanup(EngineCleanup(Status::kSuccess)), Status::kSuccess);
  EXPECT_EQ((*ReadVariableCached(kTimeout))[0], 5);
  EXPECT_FALSE(LiveCache);
  EXPECT_EQ(VarCacheWrite(kTimeout, 1, Bytes{1}), Status::kSuccess);
  EXPECT_EQ(Cached(kTimeout), (Bytes{5, 1}));
}

}  // namespace
}  // namespace foyer::sim
