// State that belongs to one visit to setup. Setup can be entered any number of times in one boot.
#pragma once

#include <optional>

namespace foyer {

// Runs `release` when this entry ends, before the views go. Later registrations run first.
void AtEntryEnd(void (*release)());
void EndEntry();

// The one T of this entry: made at its first use, destroyed when the entry ends.
//
//   struct FanPageState { SharedNode page; int selected_fan = 0; };
//   PerEntry<FanPageState>().selected_fan = 1;
template <class T>
T& PerEntry() {
  // constinit has the compiler prove constant initialization for each T; the check sees only the template.
  static constinit std::optional<T> state;  // NOLINT(bugprone-dynamic-static-initializers)
  if (!state) {
    state.emplace();
    AtEntryEnd([] { state.reset(); });
  }
  return *state;
}

}  // namespace foyer
