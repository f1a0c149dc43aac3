#include "tests/sim/user_pace.h"

#include "engine/post/post_keys.h"
#include "tests/sim/scheduler.h"

namespace foyer::sim {

void LookAtTheBox() {
  constexpr std::chrono::seconds kPatience{2};
  RunUntil(kPatience, [] { return !BoxIsSettling(); });
}

}  // namespace foyer::sim
