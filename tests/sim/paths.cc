/*
 * Builds paths from where the running executable lies, as Linux's /proc shows it, so the current
 * directory doesn't matter.
 */
#include "tests/sim/paths.h"

namespace foyer::sim {

// Test programs lie in build/<preset>.
std::filesystem::path BuildPath(const std::filesystem::path& relative) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / relative;
}

std::filesystem::path SourcePath(const std::filesystem::path& relative) {
  return (BuildPath("../..") / relative).lexically_normal();
}

}  // namespace foyer::sim
