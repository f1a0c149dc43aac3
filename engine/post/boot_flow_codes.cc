#include "engine/post/boot_flow_codes.h"

#include <algorithm>

#include "engine/boot/boot_launch.h"
#include "engine/images/bmp_codec.h"
#include "engine/post/console.h"
#include "engine/post/image_drawing.h"
#include "engine/post/passwords.h"
#include "engine/post/start_page.h"
#include "engine/post/text_output.h"
#include "engine/textui/default_boxes.h"
#include "platform/firmware_files.h"
#include "platform/protocols/image_draw_peer.h"
#include "platform/setup/setup_bytes.h"
#include "platform/support/bmp_format.h"
#include "platform/support/protocol.h"
#include "platform/uefi/text_output.h"

namespace foyer {
namespace {

constexpr Guid NoBootOptionGuid = "06449BC5-4494-4F8C-8773-1D2464C0E7EC"_guid;

Status OpenBootMenu() {
  const InstalledPasswords installed = GetPasswordInstalledBits();
  if (installed.user && (!installed.administrator || SystemAccessLevel == AccessLevel::kUser))
    return Status::kSuccess;
  if (TRY(ReadStoredSetupByte(SetupByte::kDisableBootMenu)) == 1) return Status::kSuccess;
  PostState = PostPhase::kBootMenu;
  EnterSetupFlag = true;
  return Status::kSuccess;
}

Status BootHotKeyOption() {
  return HotKeyBootOption ? BootByOptionNumber(*HotKeyBootOption) : Status::kNotFound;
}

Status RunBoardHotKey() { return BoardHotKeyHandler ? BoardHotKeyHandler() : Status::kSuccess; }

Status SelectBootFlow7() {
  CurrentBootFlow = BootFlowCode::kFastBoot;
  return Status::kSuccess;
}

Status DrawPeerImage() {
  auto* peer = LocateProtocol<ImageDrawPeerProtocol>();
  if (!peer) return Status::kNotFound;
  size_t x = 0;
  size_t y = 0;
  const uint8_t* file = nullptr;
  TRY(peer->GetImage(peer, &x, &y, &file));
  if (file && file[0] == 'B' && file[1] == 'M') {
    // The peer gives no size, so the file's own word for it must do.
    const size_t size = reinterpret_cast<const BmpHeader*>(file)->file_size;
    if (Result<BltImage> image = DecodeBmpToBlt({file, size})) {
      BlitAtPlacement(*image, {Placement::kAbsolute, intptr_t(x), intptr_t(y)});
    }
  }
  return peer->Run(peer);
}

struct SetupPageName {
  uint16_t formset_class;
  uint16_t subclass = 0;
  uefi::FormId form;
};

struct BootFlowEntry {
  BootFlowCode code;
  std::optional<SetupPageName> page;  // Setup opens there.
  StringId message = 0;
  uint16_t message_seconds = 0;  // 0 leaves the message on the screen.
  bool holds_in_setup = false;
  bool cancels_setup = false;
  bool retries_boot = false;
  bool tries_default_loaders = false;
  BootFlowHandler handler = nullptr;
};

constexpr SetupPageName kStartPage{.formset_class = 1, .form = 10004};

constexpr BootFlowEntry kBootFlowTable[] = {
    {.code = BootFlowCode::kNormal},
    {.code = BootFlowCode::kFirmwareUpdate, .page = kStartPage},
    {.code = BootFlowCode::kStartPage, .page = kStartPage},
    {.code = BootFlowCode::kHoldInSetup,
     .page = SetupPageName{.formset_class = 0xF00C, .form = 1},
     .holds_in_setup = true},
    {.code = BootFlowCode::kRecoveryPage, .page = SetupPageName{.formset_class = 0x40, .form = 1}},
    {.code = BootFlowCode::kServicePage, .page = SetupPageName{.formset_class = 0x79, .form = 1}},
    {.code = BootFlowCode::kEnterSetup, .page = kStartPage},
    {.code = BootFlowCode::kPeerImage, .handler = DrawPeerImage},
    {.code = BootFlowCode::kBootHotKey, .handler = BootHotKeyOption},
    {.code = BootFlowCode::kBootMenu, .handler = OpenBootMenu},
    {.code = BootFlowCode::kBoardHotKey, .handler = RunBoardHotKey},
    {.code = BootFlowCode::kBootWithoutSetup, .cancels_setup = true, .retries_boot = true},
    {.code = BootFlowCode::kFastBoot,
     .cancels_setup = true,
     .tries_default_loaders = true,
     .handler = SelectBootFlow7},
};

// What the last run took from the records. The fallback acts on it after they have been cleared.
BootFlowCode TakenCode = BootFlowCode::kNormal;

// Deletes a record that holds a code, with the attributes that it was stored with, so that whoever writes the
// next one chooses its own. False when the record still holds one: the next start would act on it again.
bool ClearRecord(const VariableName& variable) {
  uint32_t attributes = 0;
  const Result<BootFlowCode> stored = ReadVariable<BootFlowCode>(variable, &attributes);
  return !stored || *stored == BootFlowCode::kNormal || Succeeded(WriteVariable(variable, attributes, {}));
}

// A request acts at the start that reads it. The records hold none once it is taken, whatever attributes an
// operating system stored them with, so neither the next start nor a restart in the middle of this one finds
// it again. One that cannot be cleared is not acted on.
BootFlowCode TakeStoredCode() {
  BootFlowCode code = ReadVariable<BootFlowCode>(kTpmBootFlowVariable).value_or(BootFlowCode::kNormal);
  if (code == BootFlowCode::kNormal) code = ReadBootFlowVariable();
  const bool tpm_cleared = ClearRecord(kTpmBootFlowVariable);
  const bool cleared = ClearRecord(kBootFlowVariable);
  return tpm_cleared && cleared ? code : BootFlowCode::kNormal;
}

const BootFlowEntry* FindEntry(BootFlowCode code) {
  const auto* entry = std::ranges::find(kBootFlowTable, code, &BootFlowEntry::code);
  return entry == std::end(kBootFlowTable) ? nullptr : entry;
}

void ShowMessage(const BootFlowEntry& entry) {
  uefi::SimpleTextOutputProtocol* console = System().con_out;
  if (!console) return;
  SetScreenMode(ScreenMode::kText);
  IgnoreStatus(console->Reset(console, false));
  AdoptConsoleTextSize();
  ClearTextScreen();
  IgnoreStatus(ShowBootFlowBox(entry.message, entry.message_seconds));
}

void OpenPage(const SetupPageName& page) {
  SelectSetupStartPage(page.formset_class, page.subclass, page.form);
}

}  // namespace

Status RunBootFlow() {
  TakenCode = TakeStoredCode();
  const BootFlowEntry* entry = FindEntry(TakenCode);
  if (!entry) return Status::kSuccess;
  const Status status = entry->handler ? entry->handler() : Status::kSuccess;
  if (entry->message) ShowMessage(*entry);
  if (entry->page) OpenPage(*entry->page);
  if (entry->cancels_setup) {
    EnterSetupFlag = false;
    return Status::kNotStarted;
  }
  return entry->holds_in_setup ? Status::kUnsupported : status;
}

Status RunBootFlowFallback() {
  const BootFlowEntry* entry = FindEntry(TakenCode);
  if (!entry) return Status::kSuccess;
  if (entry->page) {
    OpenPage(*entry->page);
    return Status::kNotStarted;
  }
  if (entry->tries_default_loaders) {
    IgnoreStatus(BootFilePathOnAnyFs(kRemovableMediaFile));
    SignalProtocolGuid(NoBootOptionGuid);
    IgnoreStatus(BootFvFile(BuiltInShellFileGuid));
  }
  return entry->retries_boot ? Status::kNotStarted : Status::kUnsupported;
}

Status ClearBootFlowCode() {
  TakenCode = BootFlowCode::kNormal;
  return WriteBootFlowVariable(BootFlowCode::kNormal);
}

Status CheckOsIndications() {
  TRY(WriteVariable(kOsIndicationsSupportedVariable, uefi::kVariableBootService | uefi::kVariableRuntime,
                    AsBytes(kBootToFirmwareUi)));
  uint32_t attributes = uefi::kVariableDefaultAttributes;
  const Result<uint64_t> indications = ReadVariable<uint64_t>(kOsIndicationsVariable, &attributes);
  if (indications.status() == Status::kNotFound) {
    return WriteVariable(kOsIndicationsVariable, attributes, AsBytes(uint64_t{0}));
  }
  if (!(indications.value_or(0) & kBootToFirmwareUi)) return indications.status();
  // The indication stays until the request is in place, so that a failed write loses nothing.
  TRY(WriteBootFlowVariable(BootFlowCode::kEnterSetup));
  return WriteVariable(kOsIndicationsVariable, attributes, AsBytes(*indications & ~kBootToFirmwareUi));
}

}  // namespace foyer
