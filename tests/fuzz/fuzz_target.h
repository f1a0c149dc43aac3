// A family of outside bytes and the code that reads them.
//
// `make fuzz` runs each under libFuzzer. An input that found a fault goes into findings/<name>/, which
// `make test` replays together with the seeds.
#pragma once

#include <string_view>
#include <vector>

#include "platform/support/bytes.h"

namespace foyer::sim {

struct FuzzTarget {
  std::string_view name;
  // Starts the machine, once, and gives sound inputs to begin with.
  std::vector<Bytes> (*prepare)();
  void (*run)(ByteSpan input);
  // libFuzzer looks for leaks after each input that ends with more blocks than it began with. A target whose
  // machine keeps caches of what an input changed would spend nearly all its time there; its leaks are then
  // looked for once, when the run ends.
  bool leaks_at_exit = false;
};

extern const FuzzTarget kPicturesTarget, kVariablesTarget, kFormsTarget, kUpdateTarget, kDownloadTarget,
    kPppTarget;

inline const FuzzTarget* const kFuzzTargets[] = {&kPicturesTarget, &kVariablesTarget, &kFormsTarget,
                                                 &kUpdateTarget,   &kDownloadTarget,  &kPppTarget};

}  // namespace foyer::sim
