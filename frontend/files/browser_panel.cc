/*
 * Builds the page parts of a file picker and the closures that drive it. A chosen drive or folder
 * is opened in the browser first, and only on success is the folder list shown anew; a file goes
 * to the caller's `choose`. The browser is held by reference, and its rows and path are read when
 * the page asks for them.
 */
#include "frontend/files/browser_panel.h"

#include "engine/forms/hii_strings.h"
#include "frontend/bridge/page_switching.h"
#include "platform/firmware_files.h"
#include "strings/files.h"
#include "toolkit/text/text_layout.h"

namespace foyer {
namespace {

constexpr int kLineHeight = 28;
constexpr int kListsY = 2 * kLineHeight + theme::kGap;
constexpr int kCaptionWidth = 180;

PageDef Caption(uefi::StringId text, int x, int y) {
  return Label(text, theme::Line(theme::kCaptionSize, theme::kMutedText))
      .At(x, y)
      .Sized(kCaptionWidth, kLineHeight);
}

}  // namespace

std::vector<PageDef> BrowserPanel(Point at, FileBrowser& browser, std::vector<BrowserDrive> drives,
                                  std::function<void(const DirectoryEntry&)> choose,
                                  const BrowserOptions& options) {
  // Shared, because the closures use the node long after this call has returned; `Keep` below ties
  // it to the folder list.
  const auto folder = std::make_shared<NodeRef>();
  // `on_unreadable` is copied, as `options` may be a temporary that is gone by the time of a
  // click.
  const auto show_folder = [folder, on_unreadable = options.on_unreadable](bool opened) {
    if (!opened) return on_unreadable();
    (*folder)->RaiseUpdateLevel(UpdateLevel::kValue);  // Back to the first row.
    ShowPageNode(LastShownNode(), *folder);
  };
  // Copies the drives, so it has to come before the move into `open_drive`.
  const auto drive_labels = [drives] {
    std::vector<std::u16string> labels;
    labels.reserve(drives.size());
    for (const BrowserDrive& drive : drives) labels.push_back(drive.label);
    return labels;
  };
  const auto open_drive = [&browser, drives = std::move(drives), show_folder](size_t row) {
    show_folder(browser.Open(drives[row].root));
  };
  const auto open_entry = [&browser, choose = std::move(choose), show_folder](size_t row) {
    if (row >= browser.entries().size()) return;
    // A copy, so that it stays valid when entering the folder changes the browser's list.
    const DirectoryEntry entry = browser.entries()[row];
    if (!entry.is_directory) return choose(entry);
    show_folder(browser.Enter(entry));
  };

  const auto [width, height] = options.size;
  const int lists_y = at.y + kListsY;
  // Measured from the panel's left edge; the folder list gets the width that remains.
  const int folder_x = options.drives_width + theme::kWideGap;
  const PageDef drive_list = ListBox(drive_labels, open_drive).With(Property::kTextFit, TextFit::kEllipsis);
  if (options.drive_list) drive_list.Keep(*options.drive_list);
  const auto path_line = [&browser, after = options.after_path] {
    return EngineText(str::kFilePathCaption) + browser.path() + after();
  };
  return {
      Label(path_line, theme::Line().With(Property::kTextFit, TextFit::kPath))
          .At(at.x, at.y)
          .Sized(width, kLineHeight),
      Caption(str::kDriveColumn, at.x, lists_y - kLineHeight),
      Caption(str::kFolderColumn, at.x + folder_x, lists_y - kLineHeight),
      drive_list.At(at.x, lists_y).Sized(options.drives_width, height - kListsY),
      ListBox([&browser] { return browser.Rows(); }, open_entry)
          .With(Property::kFont, FontFileGuid2)  // The rows line their columns up with blanks.
          .With(Property::kTextFit, TextFit::kEllipsis)
          .At(at.x + folder_x, lists_y)
          .Sized(width - folder_x, height - kListsY)
          .Keep(*folder),
  };
}

}  // namespace foyer
