// make_volume OUTPUT NAMES_HEADER (KIND NAME (SECTION PATH)...)...: builds a firmware volume.
//
// KIND is driver, application or data. NAME is a GUID constant of NAMES_HEADER. SECTION is pe32, raw or
// freeform.
#include <map>

#include "platform/support/byte_reader.h"
#include "platform/support/hex_text.h"
#include "platform/support/text.h"
#include "tools/common/tool.h"
#include "tools/volume/volume_builder.h"

namespace foyer::tools {
namespace {

const std::map<std::string_view, uefi::FileType> kFileTypes = {{"driver", uefi::FileType::kDriver},
                                                               {"application", uefi::FileType::kApplication},
                                                               {"data", uefi::FileType::kFreeform}};
const std::map<std::string_view, uefi::SectionType> kSectionTypes = {
    {"pe32", uefi::SectionType::kPe32},
    {"raw", uefi::SectionType::kRaw},
    {"freeform", uefi::SectionType::kFreeformSubtypeGuid}};

// Searches the header's text for the name with a space before it and " =" after it, so a longer
// name that merely contains this one does not match. The GUID is whatever stands between the next
// two quotes.
uefi::Guid FindGuid(const std::string& header, std::string_view name) {
  const size_t definition = header.find(std::format(" {} =", name));
  if (definition == header.npos) Fail("there is no firmware file named {}", name);
  const size_t start = header.find('"', definition) + 1;
  std::string digits = header.substr(start, header.find('"', start) - start);
  std::erase(digits, '-');
  // The digits become bytes in reading order, so a first group of 01020304 is loaded on a
  // little-endian machine as 0x04030201. Swapping the three integer fields restores 0x01020304;
  // the last eight bytes are stored as they are read.
  auto guid = Must(ReadAt<uefi::Guid>(HexTextToBytes(Widen(digits))), "a firmware file's GUID is malformed");
  guid.data1 = std::byteswap(guid.data1);
  guid.data2 = std::byteswap(guid.data2);
  guid.data3 = std::byteswap(guid.data3);
  return guid;
}

// Walks the arguments in pairs, and relies on main for an even number of them, so that i + 1 is
// always in range.
std::vector<VolumeFile> ReadFiles(const std::string& names, std::span<char*> arguments) {
  std::vector<VolumeFile> files;
  for (size_t i = 0; i < arguments.size(); i += 2) {
    const std::string_view word = arguments[i];
    if (const auto type = kFileTypes.find(word); type != kFileTypes.end()) {
      files.push_back({FindGuid(names, arguments[i + 1]), type->second});
      // The dependency section goes in before the sections from the command line.
      if (type->second == uefi::FileType::kDriver) files.back().sections.push_back(AlwaysDispatch());
    } else if (kSectionTypes.contains(word) && !files.empty()) {
      // A section joins the file named last, so one that comes before any KIND is refused.
      files.back().sections.push_back({kSectionTypes.at(word), ReadFile(arguments[i + 1])});
    } else {
      Fail("unexpected \"{}\"", word);
    }
  }
  return files;
}

}  // namespace
}  // namespace foyer::tools

int main(int argc, char** argv) {
  using namespace foyer::tools;
  // The program name and two fixed arguments make three, and pairs keep the count odd: one driver
  // with one pe32 section gives 7. With just 3, the volume has no files.
  if (argc < 3 || argc % 2 == 0)
    Fail("usage: make_volume OUTPUT NAMES_HEADER (KIND NAME (SECTION PATH)...)...");
  WriteFile(argv[1], BuildVolume(ReadFiles(ReadTextFile(argv[2]), std::span(argv, argc).subspan(3))));
}
