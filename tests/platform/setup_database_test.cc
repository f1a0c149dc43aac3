/*
 * Writes a small setup database with the build tool's writer and reads it with the platform's
 * parser. The same sample serves as the good input, as the source of every truncation and as the
 * base into which single faults are put.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/setup/database.h"
#include "tools/database/database_writer.h"

namespace foyer {
namespace {

// Its indices have to lead to entries that exist. Page 1 names formset 1, the second of two, and
// both of its controls name page 1.
SetupDataBlob Sample() {
  const ControlDescription control{.kind = ControlKind::kOneOf,
                                   .flags = {.interactive = true},
                                   .page = 1,
                                   .value_size = 2,
                                   .manufacturing_default = {1, 0},
                                   .standard_default = {2, 0},
                                   .other_defaults = {{7, {3, 0}}, {8, {4, 0}}},
                                   .opcode_offset = 100,
                                   .condition_offset = 80};
  return {.pages = {{}, {{.formset = 1, .form_id = 10001, .index = 1}, {control, control}}},
          .variables = {{.name = u"Setup", .size = 456}},
          .formsets = {{}, {.formset_class = 3}},
          .package_lengths = {1234},
          .special_actions = {{.paths = u"a|b", .kind = 5}}};
}

Bytes Stored(const SetupDataBlob& database) {
  const Bytes section = tools::BuildDatabaseSection(database);
  // The section starts with a Guid that the parser does not take, so the data begins after it.
  return {section.begin() + sizeof(Guid), section.end()};
}

TEST(SetupDatabase, ReadsBackWhatTheBuildWrote) {
  const Result<SetupDataBlob> read = SetupDataBlob::Parse(Stored(Sample()));
  ASSERT_TRUE(read);
  // Writing the result again compares everything the writer stores in one step. A field that the
  // writer left out would pass unseen, hence the direct check of one below.
  EXPECT_EQ(Stored(*read), Stored(Sample()));
  EXPECT_EQ(read->pages[1].controls[1].condition_offset, 80u);
}

TEST(SetupDatabase, RefusesWhatDoesNotFitOrLeadsNowhere) {
  const Bytes whole = Stored(Sample());
  for (size_t size = 0; size < whole.size(); ++size) {
    EXPECT_FALSE(SetupDataBlob::Parse(Bytes(whole.begin(), whole.begin() + size))) << size;
  }
  // Each fault breaks one thing in a fresh sample. Pages and formsets have indices 0 and 1, so 2
  // is the first that leads nowhere; with a single variable, 1 is.
  const std::function<void(SetupDataBlob&)> faults[] = {
      [](auto& database) { database.variables.clear(); },
      [](auto& database) { database.package_lengths.clear(); },
      [](auto& database) { database.pages[1].parent = 2; },
      [](auto& database) { database.pages[1].formset = 2; },
      [](auto& database) { database.pages[1].controls[0].target_page = 2; },
      [](auto& database) { database.pages[1].controls[0].variable = VariableIndex{1}; },
  };
  for (const auto& fault : faults) {
    SetupDataBlob database = Sample();
    fault(database);
    // The difference of the pointers prints the index of the fault that was not refused.
    EXPECT_EQ(SetupDataBlob::Parse(Stored(database)).status(), Status::kVolumeCorrupted) << &fault - faults;
  }
}

}  // namespace
}  // namespace foyer
