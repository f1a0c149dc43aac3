#include "tools/strings/id_headers.h"

#include "tools/common/tool.h"

namespace foyer::tools {

void WriteIdHeaders(const StringTable& table, std::string_view name_space,
                    const std::filesystem::path& folder) {
  std::map<std::string, std::string> sections;
  for (const auto& [id, string] : table) {
    sections[string.section] += std::format("inline constexpr uefi::StringId k{} = {};\n", string.name, id);
  }
  for (const auto& [section, ids] : sections) {
    const std::string header = std::format(
        "// Generated.\n#pragma once\n\n#include \"platform/uefi/hii.h\"\n\n"
        "namespace {} {{\n{}}}\n",
        name_space, ids);
    WriteFile(folder / (section + ".h"), ElementBytes(header));
  }
}

}  // namespace foyer::tools
