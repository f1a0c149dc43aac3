// What the driver adds to the start of a real firmware.
#include <signal.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <format>

#include "bench/report.h"
#include "bench/scenarios.h"
#include "tests/sim/paths.h"

namespace foyer::bench {

// The time-stamp counter starts with the machine. The driver draws the POST screen in its entry, so the
// dispatch, which also loads it, is an upper bound.
void MeasureStartUpInQemu() {
  const std::filesystem::path state = sim::BuildPath("machine");
  std::filesystem::remove_all(state);
  const std::string command = std::format("echo $$; exec timeout 180 '{}' '{}' -display none </dev/null 2>&1",
                                          sim::SourcePath("scripts/run-machine.sh").string(), state.string());
  FILE* serial = popen(command.c_str(), "r");
  pid_t machine = 0;
  Check(serial && std::fscanf(serial, "%d", &machine) == 1, "QEMU starts");

  uint64_t board_start = 0, dispatch = 0;
  for (char line[1024]; dispatch == 0 && std::fgets(line, sizeof line, serial);) {
    const char* log = std::strstr(line, "board: ");
    if (!log) continue;
    std::sscanf(log, "board: started after %" SCNu64, &board_start);
    std::sscanf(log, "board: firmware volume dispatched in %" SCNu64, &dispatch);
  }
  kill(machine, SIGTERM);
  pclose(serial);
  Check(board_start != 0 && dispatch != 0, "the board reaches POST");
  Report({"driver's entry to POST screen, of OVMF's start", "%", {}, 10}, 100.0 * dispatch / board_start);
}

}  // namespace foyer::bench
