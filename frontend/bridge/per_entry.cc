#include "frontend/bridge/per_entry.h"

#include <vector>

namespace foyer {
namespace {

std::vector<void (*)()> releases;

}  // namespace

void AtEntryEnd(void (*release)()) { releases.push_back(release); }

// A destructor may touch other state, and so make it again.
void EndEntry() {
  while (!releases.empty()) {
    const auto release = releases.back();
    releases.pop_back();
    release();
  }
}

}  // namespace foyer
