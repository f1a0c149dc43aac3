// make_pe OUTPUT driver|application ELF [PACKAGE_LIST]: builds a UEFI image.
#include "tools/common/tool.h"
#include "tools/pe/pe_image.h"

int main(int argc, char** argv) {
  using namespace foyer::tools;
  const std::string_view kind = argc == 4 || argc == 5 ? argv[2] : "";
  if (kind != "driver" && kind != "application")
    Fail("usage: make_pe OUTPUT driver|application ELF [PACKAGE_LIST]");
  const pe::Subsystem subsystem =
      kind == "driver" ? pe::Subsystem::kBootServiceDriver : pe::Subsystem::kApplication;
  WriteFile(argv[1],
            BuildPeImage(ReadFile(argv[3]), subsystem, argc == 5 ? ReadFile(argv[4]) : foyer::Bytes()));
}
