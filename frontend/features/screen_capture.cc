/*
 * Turns the current screen into a BMP in memory and writes it to a USB drive that the user picks.
 * The key handler first looks for drives, then encodes the picture, then opens the popup, and
 * saves only after a choice. Each outcome of a save ends in a message box.
 */
#include "frontend/features/screen_capture.h"

#include <algorithm>

#include "engine/forms/hii_strings.h"
#include "frontend/dialogs/message_box.h"
#include "frontend/dialogs/selection_popup.h"
#include "frontend/files/save_file.h"
#include "platform/support/bmp_format.h"
#include "platform/support/scoped_value.h"
#include "platform/support/wide_format.h"
#include "strings/files.h"
#include "toolkit/runtime/screen_manager.h"

namespace foyer {
namespace {

constexpr int kFirstYear = 2000;

// True while a capture runs, since its own popup and boxes could let the key in again.
bool capturing = false;

Result<PoolBuffer> EncodeScreenBmp(const Bitmap& screen) {
  const BmpHeader header = BmpHeader::For(screen.width(), screen.height(), 8 * Bitmap::kBytesPerPixel);
  PoolBuffer file = TRY(PoolAlloc(header.file_size));
  std::ranges::copy(AsBytes(header), file.begin());
  const MutableByteSpan pixels = MutableByteSpan(file).subspan(header.pixel_offset);
  screen.CopyToBgra(screen.bounds(), pixels);

  // Reverses the rows in place, as BMP files usually store the bottom row first. Of three rows, 0
  // and 2 trade places and 1 stays.
  const auto row = [&](int y) { return pixels.subspan(y * header.RowSize(), header.RowSize()); };
  for (int top = 0, bottom = screen.height() - 1; top < bottom; ++top, --bottom)
    std::ranges::swap_ranges(row(top), row(bottom));
  return file;
}

std::u16string CapturePath(const ListedVolume& drive) {
  uefi::Time now{};
  IgnoreStatus(Runtime().GetTime(&now, nullptr));
  return WideFormat(u"%s%02d%02d%02d%02d%02d%02d.BMP", drive.name, now.year - kFirstYear, now.month, now.day,
                    now.hour, now.minute, now.second);
}

void SaveCapture(const FileSystemList& list, const ListedVolume& drive, const Result<PoolBuffer>& picture) {
  const std::u16string path = CapturePath(drive);
  // An encoding that failed skips the save, so `*picture` is read only when there is one.
  switch (picture ? FsSaveFile(list, path, *picture) : SaveOutcome::kNotWritten) {
    case SaveOutcome::kSaved:
      ShowMessageBox(str::kCaptureSaved, WideFormat(EngineText(str::kCaptureSavedIn), path));
      return;
    case SaveOutcome::kNotCreated:
      ShowMessageBox(str::kCaptureFailed, kCannotCreateFileText);
      return;
    case SaveOutcome::kNotWritten:
      ShowMessageBox(str::kCaptureFailed, str::kCaptureDriveFull);
      return;
  }
}

}  // namespace

void OnScreenCaptureKey() {
  if (capturing) return;
  const ScopedValue busy(capturing, true);
  const FileSystemList list = FsListBuild();
  const std::vector<ListedVolume> drives = list.UsbVolumes();
  if (drives.empty()) {
    ShowMessageBox(str::kCaptureFailed, str::kCaptureNeedsDrive);
    return;
  }

  // Taken before the popup opens, or the popup would be in the picture.
  const Result<PoolBuffer> picture = EncodeScreenBmp(GetScreenManager().bitmap());
  std::vector<std::u16string> names;
  names.reserve(drives.size());
  for (const ListedVolume& drive : drives) names.push_back(drive.usb_display_name);
  // The names follow the order of `drives`, so the row is an index into it; without a choice
  // nothing is saved.
  if (const std::optional<size_t> row = PopupSelectOne(str::kCaptureSelectDrive, {}, std::move(names)))
    SaveCapture(list, drives[*row], picture);
}

}  // namespace foyer
