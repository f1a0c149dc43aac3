#include "frontend/files/browser_panel.h"

#include "engine/forms/hii_strings.h"
#include "frontend/bridge/page_switching.h"
#include "platform/firmware_files.h"
#include "strings/files.h"

namespace foyer {
namespace {

constexpr int kLineHeight = 28;
constexpr int kListsY = 2 * kLineHeight + theme::kGap;
constexpr int kDrivesWidth = 220;
constexpr int kFolderX = kDrivesWidth + theme::kWideGap;

PageDef Caption(uefi::StringId text, int x, int y) {
  return Label(text, theme::Line(theme::kCaptionSize, theme::kMutedText))
      .At(x, y)
      .Sized(kDrivesWidth, kLineHeight);
}

}  // namespace

std::vector<PageDef> BrowserPanel(Point at, FileBrowser& browser, std::vector<BrowserDrive> drives,
                                  std::function<void(const DirectoryEntry&)> choose) {
  const auto folder = std::make_shared<NodeRef>();
  const auto show_folder = [folder] {
    (*folder)->RaiseUpdateLevel(UpdateLevel::kValue);  // Back to the first row.
    ShowPageNode(LastShownNode(), *folder);
  };
  const auto drive_labels = [drives] {
    std::vector<std::u16string> labels;
    for (const BrowserDrive& drive : drives) labels.push_back(drive.label);
    return labels;
  };
  const auto open_drive = [&browser, drives, show_folder](size_t row) {
    if (browser.Open(drives[row].root)) show_folder();
  };
  const auto open_entry = [&browser, choose, show_folder](size_t row) {
    if (row >= browser.entries().size()) return;
    const DirectoryEntry entry = browser.entries()[row];
    if (!entry.is_directory) return choose(entry);
    if (browser.Enter(entry)) show_folder();
  };

  const auto [width, height] = kBrowserPanelSize;
  const int lists_y = at.y + kListsY;
  return {
      Label([&browser] { return EngineText(str::kFilePathCaption) + browser.path(); }, theme::Line())
          .At(at.x, at.y)
          .Sized(width, kLineHeight),
      Caption(str::kDriveColumn, at.x, lists_y - kLineHeight),
      Caption(str::kFolderColumn, at.x + kFolderX, lists_y - kLineHeight),
      ListBox(drive_labels, open_drive).At(at.x, lists_y).Sized(kDrivesWidth, height - kListsY),
      ListBox([&browser] { return browser.Rows(); }, open_entry)
          .At(at.x + kFolderX, lists_y)
          .Sized(width - kFolderX, height - kListsY)
          .Keep(*folder),
  };
}

}  // namespace foyer
