#include "update/net/client/update_index.h"

#include "platform/support/report.h"
#include "update/net/client/text_scan.h"

namespace foyer {
namespace {

constexpr int kMaxEntries = 20;
constexpr uint32_t kFirstYear = 2000;

// The rest of the line after the next such tag.
std::optional<std::string_view> TakeField(std::string_view& index, std::string_view tag) {
  if (!SkipPast(index, tag)) {
    DebugPrint(u"can't find %a\n", tag);
    return std::nullopt;
  }
  std::string_view line = TakeUntil(index, '\n');
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

void ParseReleaseDate(std::string_view date, IdxRecord& record) {
  record.day = DecimalValue(TakeUntil(date, '/'));
  record.month = DecimalValue(TakeUntil(date, '/'));
  record.year = DecimalValue(date) - kFirstYear;
}

void GetPath(std::string_view line, IdxRecord& record) {
  const size_t start = line.contains('\\') ? line.find('\\') : line.find('/');
  if (start == line.npos) return DebugPrint(u"GetPath: can't find symbol\n");
  const size_t last_separator = line.find_last_of("\\/");
  record.rom_path = line.substr(start, last_separator - start);
  record.file_name = line.substr(last_separator + 1);
  DebugPrint(u"Rom path is %a\nRom name is %a\n", record.rom_path, record.file_name);
}

// False when the index ends inside the entry.
bool ReadDateAndPath(std::string_view& index, IdxRecord& record) {
  const std::optional<std::string_view> date = TakeField(index, "<release-date>");
  if (!date) return false;
  ParseReleaseDate(*date, record);
  const std::optional<std::string_view> path = TakeField(index, "<path>");
  if (path) GetPath(*path, record);
  return path.has_value();
}

}  // namespace

std::string IdxRecord::DownloadPath() const {
  std::string path = rom_path + '/' + file_name;
  std::ranges::replace(path, '\\', '/');
  return path;
}

std::optional<IdxRecord> AnalyzeIdx(std::string_view index) {
  std::optional<IdxRecord> newest;
  for (int entry = 0; entry < kMaxEntries; ++entry) {
    const std::optional<std::string_view> version = TakeField(index, "<version>");
    if (!version) break;
    IdxRecord record{.version = DecimalValue(*version)};
    DebugPrint(u"Version=%04d\n", record.version);
    const bool complete = ReadDateAndPath(index, record);
    if (!newest || record.version >= newest->version) newest = std::move(record);
    if (!complete) break;
  }
  return newest;
}

}  // namespace foyer
