// A walk through drives and folders, for the pages that let the user pick a file.
#pragma once

#include "frontend/files/file_system_list.h"

namespace foyer {

// A drive or a folder that cannot be listed is not entered: the path and the entries always belong together.
class FileBrowser {
 public:
  // Lists the volumes that are there now. No folder is open yet. The filters' texts must outlive it.
  explicit FileBrowser(NameFilters filters) : filters_(filters) {}

  const FileSystemList& list() const { return list_; }
  // Ends in a backslash.
  const std::u16string& path() const { return path_; }
  const std::vector<DirectoryEntry>& entries() const { return entries_; }
  // For a list box: date, size or "<DIR>", and name.
  std::vector<std::u16string> Rows() const;

  // These say whether they did. `path` is a volume's name, or path() to list it again.
  bool Open(std::u16string path);
  // The first of these volumes that can be listed. When none can, the path names the first, with no entries.
  void OpenFirstOf(const std::vector<ListedVolume>& volumes);
  // For a folder among the entries, also "..". Not into one whose path would pass 349 characters.
  bool Enter(const DirectoryEntry& folder);

 private:
  NameFilters filters_;
  FileSystemList list_ = FsListBuild();
  std::u16string path_ = u"fs0:\\";
  std::vector<DirectoryEntry> entries_;
};

}  // namespace foyer
