// Gives strings their names in code.
#pragma once

#include "tools/strings/string_source.h"

namespace foyer::tools {

// One header for each section, so that a new string rebuilds little.
void WriteIdHeaders(const StringTable& table, std::string_view name_space,
                    const std::filesystem::path& folder);

}  // namespace foyer::tools
