// fuzzer TARGET CORPUS_FOLDER [libFuzzer's options]
//
// libFuzzer starts the children of -jobs, -fork and -merge with the command line that it was given, and
// passes on the flags that begin with "--" without reading them. So it is given the target as --target=NAME,
// and a child, started so, finds its target there.
#include "tests/fuzz/fuzz_target.h"
#include "tests/sim/firmware.h"
#include "tests/sim/hardware.h"
#include "tools/common/tool.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*run)(const uint8_t* data, size_t size));

namespace {

constexpr std::string_view kTargetFlag = "--target=";

const foyer::sim::FuzzTarget* target;

int RunOne(const uint8_t* data, size_t size) {
  // What the simulated firmware records for tests would grow for the whole run.
  foyer::sim::DebugTexts.clear();
  foyer::sim::StatusCodes.clear();
  foyer::sim::Chipset.port_writes.clear();
  target->run({data, size});
  return 0;
}

const foyer::sim::FuzzTarget* FindTarget(std::string_view name) {
  for (const foyer::sim::FuzzTarget* candidate : foyer::sim::kFuzzTargets) {
    if (candidate->name == name) return candidate;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace foyer;
  if (argc == 1) {
    for (const sim::FuzzTarget* candidate : sim::kFuzzTargets)
      std::printf("%s\n", std::string(candidate->name).c_str());
    return 0;
  }

  const std::string_view first = argv[1];
  const bool started_by_libfuzzer = first.starts_with(kTargetFlag);
  target = started_by_libfuzzer ? FindTarget(first.substr(kTargetFlag.size()))
           : argc > 2           ? FindTarget(first)
                                : nullptr;
  if (!target)
    tools::Fail("usage: fuzzer TARGET CORPUS_FOLDER [OPTION...]; without arguments it lists the targets");

  // Every process starts the machine; only the first puts the seeds in the corpus.
  const std::vector<Bytes> seeds = target->prepare();
  if (started_by_libfuzzer) return LLVMFuzzerRunDriver(&argc, &argv, RunOne);

  int number = 0;
  for (const Bytes& seed : seeds) tools::WriteFile(std::format("{}/seed-{}", argv[2], ++number), seed);
  std::string target_flag = std::format("{}{}", kTargetFlag, target->name);
  std::string no_leak_checks = "-detect_leaks=0";
  std::vector<char*> arguments = {argv[0], target_flag.data()};
  arguments.insert(arguments.end(), argv + 2, argv + argc);
  if (target->leaks_at_exit) arguments.push_back(no_leak_checks.data());
  int count = int(arguments.size());
  arguments.push_back(nullptr);
  char** options = arguments.data();
  return LLVMFuzzerRunDriver(&count, &options, RunOne);
}
