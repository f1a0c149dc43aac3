// make_strings SOURCE_FOLDER PACKAGE_LIST HEADER_FOLDER [PACKAGE...]: compiles the driver's strings into a
// package list, with the packages that the other files hold after them.
#include "platform/firmware_files.h"
#include "tools/common/tool.h"
#include "tools/strings/id_headers.h"
#include "tools/strings/string_packages.h"

int main(int argc, char** argv) {
  using namespace foyer::tools;
  if (argc < 4) Fail("usage: make_strings SOURCE_FOLDER PACKAGE_LIST HEADER_FOLDER [PACKAGE...]");
  const StringTable table = ReadStringSources(argv[1]);
  foyer::Bytes packages = BuildStringPackages(table);
  for (const char* file : std::span(argv + 4, argv + argc)) {
    const foyer::Bytes package = ReadFile(file);
    packages.insert(packages.end(), package.begin(), package.end());
  }
  WriteFile(argv[2], BuildPackageList(foyer::kDriverFileGuid, packages));
  WriteIdHeaders(table, "foyer::str", argv[3]);
}
