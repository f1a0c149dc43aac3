#include "frontend/pages/profile_page.h"

#include "engine/data/allowed_values.h"
#include "engine/forms/hii_strings.h"
#include "frontend/bridge/page_switching.h"
#include "frontend/dialogs/edit_dialog.h"
#include "frontend/dialogs/message_box.h"
#include "frontend/features/setting_texts.h"
#include "frontend/files/browser_panel.h"
#include "frontend/files/save_file.h"
#include "frontend/pages/page_frame.h"
#include "platform/support/firmware_identity.h"
#include "platform/support/wide_format.h"
#include "strings/files.h"

namespace foyer {
namespace {

constexpr size_t kLongestName = 20;

constexpr int kLeft = theme::kPageMargin;
constexpr int kWidth = kBrowserPanelSize.width;
constexpr int kLineHeight = 26;
constexpr int kDescriptionY = kHeaderHeight + theme::kWideGap;
constexpr int kFirmwareY = kDescriptionY + kLineHeight;
constexpr int kBrowserY = kFirmwareY + kLineHeight + theme::kWideGap;
constexpr int kHelpY = kBrowserY + kBrowserPanelSize.height + theme::kWideGap;

TextSource LoadResultText(ProfileResult result) {
  switch (result) {
    case ProfileResult::kLoaded:
      return str::kProfileLoaded;
    case ProfileResult::kDamaged:
      return str::kProfileDamaged;
    case ProfileResult::kOtherPlatform:
      return str::kProfileOtherPlatform;
    case ProfileResult::kOtherCpuFamily:
      return str::kProfileOtherCpuFamily;
    default:
      return str::kProfileNotLoaded;
  }
}

std::u16string FirmwareLine() {
  const auto field = [](StringId caption, std::u16string_view value) {
    return u"      " + EngineText(caption).append(value);
  };
  const auto [model, version, date] = RunningFirmware();
  return EngineText(str::kProfileFlash) + field(str::kProfileModel, model) +
         field(str::kProfileVersion, version) + field(str::kProfileDate, date);
}

// As the volume will keep it. Nothing when the user gave none, or one that the volume would not keep as it
// stands, of which the user has been told.
std::optional<std::u16string> AskForFileName(StringId question) {
  const std::u16string typed = AskForText(str::kProfileTitle, question, {}, kLongestName).value_or(u"");
  if (typed.empty()) return std::nullopt;
  std::optional<std::u16string> name = UsableFileName(typed);
  if (!name) ShowMessageBox(str::kProfileTitle, str::kProfileNameRefused);
  return name;
}

class ProfilePage {
 public:
  explicit ProfilePage(ProfileCallbackFunction* callback) : callback_(callback) {}

  // Its lists report their choices, so it cannot be a modal box; it runs a loop of its own instead.
  Status Run() {
    const std::vector<ListedVolume> drives = browser_.list().UsbVolumes();
    if (drives.empty()) {
      ShowMessageBox(str::kProfileCannotStart, str::kProfileNeedsDrive);
      return Status::kLoadError;
    }
    browser_.OpenFirstOf(drives);

    // A copy, not a reference: ShowAsMainPage replaces what MainPage refers to.
    const SharedNode previous = MainPage();  // NOLINT(performance-unnecessary-copy-initialization)
    ShowAsMainPage(Build(drives));
    while (!leaving_) RunModalLoop();
    GetApplication().modal_quit = false;
    ShowAsMainPage(previous);
    return Status::kSuccess;
  }

 private:
  PageDef Build(const std::vector<ListedVolume>& volumes) {
    std::vector<BrowserDrive> drives;
    drives.reserve(volumes.size());
    for (const ListedVolume& volume : volumes) drives.push_back({volume.usb_display_name, volume.name});
    const PropertyList small_print = theme::Label(theme::kCaptionSize, theme::kMutedText);
    std::vector<PageDef> body = {
        Label(str::kProfileDescription).At(kLeft, kDescriptionY).Width(kWidth),
        Label(FirmwareLine, small_print).At(kLeft, kFirmwareY).Width(kWidth),
        Label(str::kFileHelpTitle).At(kLeft, kHelpY).Width(kWidth),
        Label(str::kProfileKeys, small_print).At(kLeft, kHelpY + kLineHeight).Width(kWidth),
    };
    body.append_range(BrowserPanel({kLeft, kBrowserY}, browser_, std::move(drives),
                                   [this](const DirectoryEntry& file) { Load(file); }));
    const Action leave = [this] { ConfirmExit(); };
    return FullPage({.title = str::kProfileTitle,
                     .body = body,
                     .footer_buttons = {FooterButton(str::kFileExitButton, leave)}})
        .OnEscape(leave)
        .OnKey([this](const OwnerEvent&) { return OnKey(GetApplication().current_key); });
  }

  bool OnKey(const EngineKeyData& key) {
    if (key.scan_code != uefi::ScanCode::kF2) return false;
    key.shift_state& uefi::kEitherControl ? Export() : Save();
    return true;
  }

  void Load(const DirectoryEntry& entry) {
    if (ShowMessageBox(str::kProfileTitle, str::kProfileLoadQuestion, MessageBoxType::kYesNo) != kFirstButton)
      return;
    const Result<OpenFile> file = FsOpenPath(browser_.list(), browser_.path() + entry.name);
    Result<PoolBuffer> profile = file ? FsReadWholeFile(**file) : file.status();
    if (!profile) {
      ShowMessageBox(str::kProfileTitle, str::kProfileNotRead);
      return;
    }
    uint64_t size = profile->size();
    void* buffer = profile->data();
    const ProfileResult result = callback_(ProfileMode::kLoad, &size, &buffer);
    // A file from another firmware, or one edited by hand, may hold what no question here takes. A refused
    // one may still have left some of its values.
    ReplaceDisallowedValues();
    ShowMessageBox(str::kProfileTitle, LoadResultText(result));
  }

  void Save() {
    const std::optional<std::u16string> name = AskForFileName(str::kProfileSaveQuestion);
    if (!name || !MayWrite(*name + u".CMO")) return;
    uint64_t size = 0;
    void* buffer = nullptr;
    callback_(ProfileMode::kSave, &size, &buffer);
    Write(*name + u".CMO", {static_cast<const uint8_t*>(buffer), buffer ? size : 0});
  }

  void Export() {
    const std::optional<std::u16string> name = AskForFileName(str::kProfileExportQuestion);
    if (!name || !MayWrite(*name + u"_setting.txt")) return;
    const std::u16string text = BuildSettingsText();
    if (!text.empty()) Write(*name + u"_setting.txt", ElementBytes(text));
  }

  // Asks before a file of that name is replaced.
  bool MayWrite(const std::u16string& name) {
    const Result<std::u16string> existing = FsStoredName(browser_.list(), browser_.path() + name);
    return !existing ||
           ShowMessageBox(str::kProfileTitle, WideFormat(EngineText(str::kProfileReplaceQuestion), *existing),
                          MessageBoxType::kYesNo) == kFirstButton;
  }

  void Write(const std::u16string& name, ByteSpan contents) {
    const std::u16string path = browser_.path() + name;
    const SaveOutcome outcome =
        contents.empty() ? SaveOutcome::kNotWritten : FsSaveFile(browser_.list(), path, contents);
    browser_.Open(browser_.path());
    if (outcome == SaveOutcome::kSaved) {
      const std::u16string stored = FsStoredName(browser_.list(), path).value_or(path);
      ShowMessageBox(str::kProfileSaved, WideFormat(EngineText(str::kProfileSavedIn), stored));
    } else if (outcome == SaveOutcome::kNotCreated) {
      ShowMessageBox(str::kProfileBoxTitle, kCannotCreateFileText);
    } else {
      ShowMessageBox(str::kProfileTitle, str::kProfileNotSaved);
    }
  }

  void ConfirmExit() {
    leaving_ = ShowMessageBox(str::kProfileExitQuestion, {}, MessageBoxType::kYesNo) == kFirstButton;
    GetApplication().modal_quit = leaving_;
  }

  ProfileCallbackFunction* callback_;
  FileBrowser browser_{{u".cmo", u".CMO"}};
  bool leaving_ = false;
};

}  // namespace

Status ShowOcProfilePage(ProfileCallbackFunction* callback) { return ProfilePage(callback).Run(); }

}  // namespace foyer
