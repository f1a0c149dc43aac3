// make_strings SOURCE_FOLDER PACKAGE_LIST HEADER_FOLDER: compiles the driver's strings.
#include "platform/firmware_files.h"
#include "tools/common/tool.h"
#include "tools/strings/string_packages.h"

namespace foyer::tools {
namespace {

// One header for each section, so that a new string rebuilds little.
void WriteIdHeaders(const StringTable& table, const std::filesystem::path& folder) {
  std::map<std::string, std::string> sections;
  for (const auto& [id, string] : table) {
    sections[string.section] += std::format("inline constexpr uefi::StringId k{} = {};\n", string.name, id);
  }
  for (const auto& [section, ids] : sections) {
    const std::string header = std::format(
        "// Generated from resources/strings.\n#pragma once\n\n#include \"platform/uefi/hii.h\"\n\n"
        "namespace foyer::str {{\n{}}}\n",
        ids);
    WriteFile(folder / (section + ".h"), ElementBytes(header));
  }
}

}  // namespace
}  // namespace foyer::tools

int main(int argc, char** argv) {
  using namespace foyer::tools;
  if (argc != 4) Fail("usage: make_strings SOURCE_FOLDER PACKAGE_LIST HEADER_FOLDER");
  const StringTable table = ReadStringSources(argv[1]);
  WriteFile(argv[2], BuildPackageList(foyer::kDriverFileGuid, BuildStringPackages(table)));
  WriteIdHeaders(table, argv[3]);
}
