// Where tests find the sources and what the build made.
#pragma once

#include <filesystem>

namespace foyer::sim {

std::filesystem::path SourcePath(const std::filesystem::path& relative);
std::filesystem::path BuildPath(const std::filesystem::path& relative);

}  // namespace foyer::sim
