// The list of a board's firmware images that the update server keeps. docs/updates.md has the format.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace foyer {

struct IdxRecord {
  uint32_t version = 0;
  uint8_t year = 0;  // Since 2000.
  uint8_t month = 0;
  uint8_t day = 0;
  std::string rom_path;
  std::string file_name;  // Empty when the entry has no path.

  // Where to ask the server for the file.
  std::string DownloadPath() const;
};

// Of the first 20 entries, the one with the highest version; of equals, the last. None in an index without a
// version.
std::optional<IdxRecord> AnalyzeIdx(std::string_view index);

}  // namespace foyer
