/*
 * Runs each fuzz target over its seeds and its stored findings as an ordinary test, one case per
 * target.
 */
#include <gtest/gtest.h>

#include "tests/fuzz/fuzz_target.h"
#include "tests/sim/paths.h"
#include "tools/common/tool.h"

namespace foyer::sim {
namespace {

class HostileInput : public testing::TestWithParam<const FuzzTarget*> {};

// The sanitizers and the simulated firmware are the judges.
TEST_P(HostileInput, SeedsAndEarlierFindingsDoNoHarm) {
  const FuzzTarget& target = *GetParam();
  std::vector<Bytes> inputs = target.prepare();
  ASSERT_FALSE(inputs.empty());
  // Takes the error when a target has no findings folder; the iterator then equals the end, and
  // the seeds alone are run.
  std::error_code no_findings;
  for (const auto& file :
       std::filesystem::directory_iterator(SourcePath("tests/fuzz/findings") / target.name, no_findings)) {
    inputs.push_back(tools::ReadFile(file));
  }
  for (const Bytes& input : inputs) target.run(input);
}

INSTANTIATE_TEST_SUITE_P(Fuzz, HostileInput, testing::ValuesIn(kFuzzTargets),
                         [](const auto& test) { return std::string(test.param->name); });

}  // namespace
}  // namespace foyer::sim
