// fuzzer TARGET CORPUS_FOLDER [libFuzzer's options]
#include "tests/fuzz/fuzz_target.h"
#include "tests/sim/firmware.h"
#include "tests/sim/hardware.h"
#include "tools/common/tool.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*run)(const uint8_t* data, size_t size));

namespace {

const foyer::sim::FuzzTarget* target;

int RunOne(const uint8_t* data, size_t size) {
  // What the simulated firmware records for tests would grow for the whole run.
  foyer::sim::DebugTexts.clear();
  foyer::sim::StatusCodes.clear();
  foyer::sim::Chipset.port_writes.clear();
  target->run({data, size});
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace foyer;
  for (const sim::FuzzTarget* candidate : sim::kFuzzTargets) {
    if (argc == 1) std::printf("%s\n", std::string(candidate->name).c_str());
    if (argc > 2 && candidate->name == argv[1]) target = candidate;
  }
  if (argc == 1) return 0;
  if (!target)
    tools::Fail("usage: fuzzer TARGET CORPUS_FOLDER [OPTION...]; without arguments it lists the targets");

  int number = 0;
  for (const Bytes& seed : target->prepare())
    tools::WriteFile(std::format("{}/seed-{}", argv[2], ++number), seed);
  std::vector<char*> arguments(argv + 2, argv + argc);
  arguments.insert(arguments.begin(), argv[0]);
  std::string no_leak_checks = "-detect_leaks=0";
  if (target->leaks_at_exit) arguments.push_back(no_leak_checks.data());
  int count = int(arguments.size());
  arguments.push_back(nullptr);
  char** options = arguments.data();
  return LLVMFuzzerRunDriver(&count, &options, RunOne);
}
