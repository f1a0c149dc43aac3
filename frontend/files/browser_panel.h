// The part of a page in which the user picks a file: the path, and below it the drives and the open folder.
#pragma once

#include "frontend/bridge/page_def.h"
#include "frontend/files/file_browser.h"

namespace foyer {

inline constexpr Size kBrowserPanelSize{976, 390};

struct BrowserDrive {
  std::u16string label;
  std::u16string root;  // "fs1:\"
};

struct BrowserOptions {
  Size size = kBrowserPanelSize;
  int drives_width = 220;
  TextSource after_path = {};
  Action on_unreadable = [] {};  // A drive or a folder could not be opened.
  NodeRef* drive_list = nullptr;
};

// Drives and folders open by themselves; `choose` hears of a file. `browser` must outlive the page. Left,
// Right and Tab move between the lists, and on to the page's other items.
std::vector<PageDef> BrowserPanel(Point at, FileBrowser& browser, std::vector<BrowserDrive> drives,
                                  std::function<void(const DirectoryEntry& file)> choose,
                                  const BrowserOptions& options = {});

}  // namespace foyer
