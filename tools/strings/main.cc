// make_strings SOURCE_FOLDER PACKAGE_LIST HEADER_FOLDER: compiles the driver's strings.
#include "platform/firmware_files.h"
#include "tools/common/tool.h"
#include "tools/strings/id_headers.h"
#include "tools/strings/string_packages.h"

int main(int argc, char** argv) {
  using namespace foyer::tools;
  if (argc != 4) Fail("usage: make_strings SOURCE_FOLDER PACKAGE_LIST HEADER_FOLDER");
  const StringTable table = ReadStringSources(argv[1]);
  WriteFile(argv[2], BuildPackageList(foyer::kDriverFileGuid, BuildStringPackages(table)));
  WriteIdHeaders(table, "foyer::str", argv[3]);
}
