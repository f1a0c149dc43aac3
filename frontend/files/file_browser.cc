#include "frontend/files/file_browser.h"

#include "platform/support/wide_format.h"

namespace foyer {

std::vector<std::u16string> FileBrowser::Rows() const {
  std::vector<std::u16string> rows;
  for (const auto& [name, is_directory, size, time] : entries_) {
    const std::u16string date =
        WideFormat(u"%02d/%02d/%d %02d:%02d", time.month, time.day, time.year, time.hour, time.minute);
    rows.push_back(is_directory ? WideFormat(u"%s          %s        %s", date, u"<DIR>", name)
                                : WideFormat(u"%s     %10ld        %s", date, uint32_t(size), name));
  }
  return rows;
}

bool FileBrowser::Open(std::u16string path) {
  Result<std::vector<DirectoryEntry>> entries = FsListDirectory(list_, path, filters_);
  if (!entries) return false;
  path_ = std::move(path);
  entries_ = *std::move(entries);
  return true;
}

void FileBrowser::OpenFirstOf(const std::vector<ListedVolume>& volumes) {
  for (const ListedVolume& volume : volumes) {
    if (Open(volume.name)) return;
  }
  if (volumes.empty()) return;
  path_ = volumes.front().name;
  entries_.clear();
}

bool FileBrowser::Enter(const DirectoryEntry& folder) {
  constexpr size_t kLongestPath = 349;
  if (folder.name == u"..") {
    const size_t parent_end = path_.rfind(u'\\', path_.size() - 2);
    return Open(parent_end == path_.npos ? path_ : path_.substr(0, parent_end + 1));
  }
  const std::u16string path = path_ + folder.name + u'\\';
  return path.size() <= kLongestPath && Open(path);
}

}  // namespace foyer
