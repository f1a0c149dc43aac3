/*
 * Runs the update utility's main page: cards for the running and the chosen firmware, a file
 * browser, and a status area that turns into a progress bar while flashing. OpenStoragePage resets
 * the state and builds the widgets once. After that, the setters change the state and refresh, and
 * the widgets read it again through their callbacks. Choosing a file asks for consent, reads it
 * and passes it to OfferUpdate.
 */
#include "update/flash/storage_page.h"

#include "frontend/bridge/engine_pages.h"
#include "frontend/bridge/page_binding.h"
#include "frontend/bridge/page_switching.h"
#include "frontend/bridge/per_entry.h"
#include "frontend/dialogs/message_box.h"
#include "frontend/files/browser_panel.h"
#include "frontend/pages/page_frame.h"
#include "images/update.h"
#include "platform/protocols/setup_interface.h"
#include "platform/support/firmware_identity.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"
#include "strings/update.h"
#include "update/flash/update_offer.h"
#include "update/flash/update_utility.h"
#include "update/net/net_update.h"

namespace foyer {
namespace {

using theme::kGap;
using theme::kWideGap;

constexpr int kDriveListWidth = 180;
constexpr int kFileListWidth = 660;
constexpr int kBrowserHeight = 364;  // Of which the lists have 300.
// This comes to 840 plus one wide gap, so the two cards, with the same gap between them, are each
// 420 wide.
constexpr int kWidth = kDriveListWidth + kWideGap + kFileListWidth;
constexpr int kLeft = (kDesignWidth - kWidth) / 2;
constexpr int kLineHeight = 22;

constexpr int kCardsY = kHeaderHeight + kWideGap;
constexpr Size kCardSize{(kWidth - kWideGap) / 2, 4 * kLineHeight + 3 * kGap};
// From here down each position builds on the one above, so a change in the height of the cards or
// the browser moves everything below it.
constexpr int kSourceY = kCardsY + kCardSize.height + kWideGap;
constexpr int kInternetButtonWidth = 240;
constexpr int kBrowserY = kSourceY + theme::kButtonHeight;
constexpr int kStatusY = kBrowserY + kBrowserHeight + kWideGap;
constexpr int kBarHeight = 10;

using ShownFirmware = std::optional<FirmwareIdentity>;

// What one run of the page knows. `root` is null until the page is built, and an empty `progress`
// means that nothing is being flashed.
struct StoragePage {
  FileBrowser browser{{u".cap", u".CAP"}};
  ShownFirmware running;
  ShownFirmware chosen;
  std::u16string image_name;
  std::optional<Progress> progress;  // While flashing.

  SharedNode root;
  NodeRef drives;
};

bool internet_online = false;  // Like the connection, it outlasts a visit to setup.

// The widgets' callbacks call this each time they run instead of keeping a reference, so they read
// the current state.
StoragePage& Page() { return PerEntry<StoragePage>(); }

// The setters may be called before there is a page; they then only store their value.
void Refresh() {
  if (Page().root) RefreshPage(*Page().root);
}

bool Agrees(uefi::StringId title, uefi::StringId question) {
  return ShowMessageBox(title, question, MessageBoxType::kYesNo) == kFirstButton;
}

// New firmware changes what the TPM measures, and a disk sealed to that then asks for its recovery key.
bool TpmIsInUse() {
  // The protocol is tested first, so the live byte is read only when setup is there. A stored byte
  // that cannot be read counts as off, and no warning is shown.
  return LocateProtocol<SetupInterfaceProtocol>() && LiveSetupByte(SetupByte::kTpmAbsent) == 0 &&
         ReadStoredSetupByte(SetupByte::kTpmEnabled).value_or(0) == 1;
}

Result<PoolBuffer> ReadUpdateFile(const std::u16string& path) {
  const OpenFile file = TRY(FsOpenPath(Page().browser.list(), path));
  return FsReadWholeFile(*file);
}

void SayUnreadable() { ShowMessageBox(str::kUpdateBoxTitle, str::kReadingFailed); }

// Both questions come before the file is read, and a no to either ends the matter with nothing
// changed. The BitLocker notice appears only while the TPM is in use.
void OnFileListEvent(const DirectoryEntry& entry) {
  if (TpmIsInUse() && !Agrees(str::kImportantNotice, str::kSuspendBitlocker)) return;
  if (!Agrees(str::kUpdateBoxTitle, str::kReadThisFile)) return;
  const Result<PoolBuffer> file = ReadUpdateFile(Page().browser.path() + entry.name);
  if (!file) return SayUnreadable();
  OfferUpdate(*file);
  // Clears the name beside the path once the offer is over, whatever came of it.
  ShowImageName({});
}

PageDef TextLine(TextSource text, int x, int y, int width, int size = theme::kBodySize,
                 Colour colour = theme::kText) {
  return Label(std::move(text), theme::Line(size, colour)).At(x, y).Sized(width, kLineHeight);
}

PageDef Caption(uefi::StringId text, int x, int y, int width) {
  return TextLine(text, x, y, width, theme::kCaptionSize, theme::kMutedText);
}

// The member pointer picks which firmware the card shows. The lines look it up whenever their text
// is asked for, so one card serves both and follows later changes.
PageDef FirmwareCard(ImageId icon, uefi::StringId title, ShownFirmware StoragePage::* firmware) {
  // A gap, the icon's 28 and another gap.
  constexpr int kTextX = 2 * kWideGap + 28;
  constexpr int kTextWidth = kCardSize.width - kTextX - kWideGap;
  constexpr int kTop = kGap + theme::kTightGap;
  // Row 0 is the title, so the fields take rows 1 to 3; row 3 starts 66 below the title.
  const auto line = [=](int number, uefi::StringId caption, std::u16string FirmwareIdentity::* field) {
    const auto text = [=] {
      const ShownFirmware& shown = Page().*firmware;
      // Without known firmware the whole line stays blank, caption included.
      return shown ? TextSource(caption)() + (*shown).*field : u"";
    };
    return TextLine(text, kTextX, kTop + number * kLineHeight, kTextWidth);
  };
  return Card()
      .Sized(kCardSize.width, kCardSize.height)
      .Children({
          Picture(icon, 28, 28).At(kWideGap, kWideGap),
          Caption(title, kTextX, kTop, kTextWidth),
          line(1, str::kModelCaption, &FirmwareIdentity::model),
          line(2, str::kVersionCaption, &FirmwareIdentity::version),
          line(3, str::kDateCaption, &FirmwareIdentity::release_date),
      });
}

PageDef InternetButton() {
  // Given as a function, so the button changes its text when SetInternetOnline refreshes the page.
  const auto text = [] {
    return TextSource(internet_online ? str::kInternetOnline : str::kInternetOffline)();
  };
  return Button(text, EnterNetUpdate)
      .At(kLeft + kWidth - kInternetButtonWidth, kSourceY)
      .Width(kInternetButtonWidth);
}

std::vector<PageDef> Browser() {
  std::vector<BrowserDrive> drives;
  for (const ListedVolume& volume : Page().browser.list().volumes)
    drives.push_back({volume.display_name, volume.name});
  // Without drives a single line takes the browser's place, and `drives` is not handed to any
  // panel.
  if (drives.empty())
    return {TextLine(str::kNoStorageDevice, kLeft, kBrowserY, kWidth, theme::kBodySize, theme::kMutedText)};
  return BrowserPanel({kLeft, kBrowserY}, Page().browser, std::move(drives), OnFileListEvent,
                      {.size = {kWidth, kBrowserHeight},
                       .drives_width = kDriveListWidth,
                       .after_path = [] { return Page().image_name; },
                       .on_unreadable = SayUnreadable,
                       .drive_list = &Page().drives});
}

// The keys, and in their place the progress.
std::vector<PageDef> StatusLines() {
  // The help and the progress share the same space. These two tests are opposites, so one group is
  // always hidden while the other shows.
  const auto flashing = [] { return Page().progress.has_value(); };
  const auto idle = [] { return !Page().progress; };
  return {
      Caption(str::kUpdateHelpTitle, kLeft, kStatusY, kWidth).HiddenWhen(flashing),
      TextLine(str::kUpdateKeys, kLeft, kStatusY + kLineHeight, kWidth, theme::kCaptionSize)
          .HiddenWhen(flashing),
      TextLine(str::kProcessing, kLeft, kStatusY, kWidth).HiddenWhen(idle),
      PageDef(WidgetTypeId::kProgressBar, theme::ProgressBar())
          .At(kLeft, kStatusY + kLineHeight + kGap)
          .Sized(kWidth, kBarHeight)
          .Shows(ValueType::kInt64, [] { return Page().progress.value_or(Progress{}); })
          .HiddenWhen(idle),
  };
}

PageDef BuildVyFlashStoragePage() {
  std::vector<PageDef> body = {
      FirmwareCard(img::kRunningFirmware, str::kRunningFirmwareTitle, &StoragePage::running)
          .At(kLeft, kCardsY),
      FirmwareCard(img::kChosenFirmware, str::kChosenFirmwareTitle, &StoragePage::chosen)
          .At(kLeft + kWidth - kCardSize.width, kCardsY),
      Label(str::kStorageDevices, theme::Line(theme::kHeadingSize))
          .At(kLeft, kSourceY)
          .Sized(kWidth - kInternetButtonWidth, theme::kButtonHeight),
  };
  body.append_range(Browser());
  body.push_back(InternetButton());
  body.append_range(StatusLines());
  return FullPage({.title = str::kUpdateUtilityTitle,
                   .body = std::move(body),
                   .footer_buttons = {FooterButton(str::kUpdateExit, ConfirmLeaveVyFlash)}})
      .OnEscape(ConfirmLeaveVyFlash);
}

// Without a flash driver there is no identity, and the card stays blank. The model comes from the
// driver, and the other fields from RunningFirmware.
ShownFirmware RunningFirmwareInfo() {
  const auto* driver = LocateProtocol<FlashUpdateProtocol>();
  if (!driver) return std::nullopt;
  FirmwareIdentity running = RunningFirmware();
  running.model = Widen(driver->info->model);
  return running;
}

// Draws a frame at once because the progress reports arrive from inside the driver's Flash call,
// which does not return to the caller until it has finished.
void DrawProgress(std::optional<Progress> progress) {
  Page().progress = progress;
  Refresh();
  DrawOneFrame();
}

}  // namespace

void OpenStoragePage() {
  StoragePage& page = Page();
  // Replaces the whole state, so the chosen firmware, image name and progress of an earlier visit
  // are gone.
  page = {.running = RunningFirmwareInfo()};
  // Must come before the page is built, since Browser reads the list of volumes only then.
  page.browser.Open(page.browser.path());
  page.root = BuildVyFlashStoragePage();
  ShowAsMainPage(page.root);
}

// Shows the widgets that OpenStoragePage built, without building them again, so that must have run
// first.
void ShowStoragePage() { ShowPageNode(Page().root, Page().drives); }

void SetInternetOnline(bool online) {
  internet_online = online;
  Refresh();
}

void ShowImageInfo(const FlashUpdateInfo& info) {
  // The texts are converted into strings of the page's own, so `info` is not needed afterwards.
  // The version parts are joined with nothing between them: "A" and "7" show as "A7".
  Page().chosen = {.model = Widen(info.model),
                   .version = Widen(info.major_version) + Widen(info.minor_version),
                   .release_date = Widen(info.date)};
  Refresh();
}

void ShowImageName(const std::u16string& name) {
  Page().image_name = name;
  Refresh();
}

// An empty Progress still counts as flashing, so the bar replaces the help before the driver's
// first report.
void ShowFlashProgressPage() { DrawProgress(Progress{}); }

void ShowFlashProgress(Progress progress) { DrawProgress(progress); }

// Without a value the help returns.
void HideFlashProgress() { DrawProgress(std::nullopt); }

}  // namespace foyer
