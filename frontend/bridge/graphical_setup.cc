#include "frontend/bridge/graphical_setup.h"

#include "engine/boot/boot_menu.h"
#include "engine/core/engine.h"
#include "engine/core/engine_state.h"
#include "engine/core/front_end.h"
#include "engine/core/hook_table.h"
#include "engine/data/exit_actions.h"
#include "engine/post/graphics_screen.h"
#include "engine/post/post_manager.h"
#include "engine/post/post_state.h"
#include "engine/post/setup_entry.h"
#include "frontend/bridge/front_end_start.h"
#include "frontend/bridge/on_screen_keyboard.h"
#include "frontend/bridge/page_switching.h"
#include "frontend/bridge/per_entry.h"
#include "frontend/bridge/pointer_adapter.h"
#include "frontend/bridge/update_calls.h"
#include "frontend/dialogs/message_box.h"
#include "frontend/dialogs/post_boot_menu.h"
#include "frontend/dialogs/progress_box.h"
#include "frontend/dialogs/selection_popup.h"
#include "frontend/pages/page_frame.h"
#include "platform/firmware_files.h"
#include "platform/hardware.h"
#include "platform/setup/boot_flow.h"
#include "platform/support/firmware_file.h"
#include "platform/support/hob_list.h"
#include "platform/support/protocol.h"
#include "platform/support/scoped_value.h"
#include "toolkit/graphics/screen_scale.h"
#include "toolkit/runtime/desktop.h"
#include "toolkit/runtime/front_end_calls.h"
#include "toolkit/runtime/screen_manager.h"
#include "toolkit/text/font_table.h"

namespace foyer {
namespace {

constexpr uint16_t kResetControlPort = 0xCF9;
constexpr uint8_t kFullResetBit = 0x08;
constexpr uint8_t kStartFullReset = 0x0E;

class SetupToolkitHost final : public ToolkitHost {
  void ShowRequestedPage() override { foyer::ShowRequestedPage(); }
  // The page comes back by itself, with the focus where it was.
  void ShowNotice(StringId title, StringId text, CWidget&) override { ShowMessageBox(title, text); }
  void OskShow(OskMode mode) override { IgnoreStatus(foyer::OskShow(mode)); }
  void OskHide() override { foyer::OskHide(); }
  bool OskHoldsPress() override { return foyer::OskHoldsPress(); }
};

// While it lives, the boxes that any driver asks the POST manager for are graphical.
struct GraphicalBoxes {
  template <class... Arguments>
  static Status EFIAPI DoNothing(Arguments...) {
    return Status::kSuccess;
  }

  ScopedValue<ShowMessageBoxFunction*> message{PostManager.ShowMessageBox, ShowMessageText};
  ScopedValue<InitProgressBarFunction*> bar{PostManager.InitProgressBar, DoNothing};
  ScopedValue<AdvanceProgressBarFunction*> bar_step{PostManager.AdvanceProgressBar, DoNothing};
  ScopedValue<ShowPopupListFunction*> popup{PostManager.ShowPopupList, PostMgrGraphicalPopupSelect};
  ScopedValue<ShowProgressBoxFunction*> progress{PostManager.ShowProgressBox, PostMgrGraphicalProgress};
};

void LoadFrontEndFonts() {
  for (const Guid& file : {FontFileGuid1, FontFileGuid2, FontFileGuid3}) {
    if (Result<PoolBuffer> font = ReadFvRawSection(file)) GetFontTable().Add(file, *std::move(font));
  }
}

// False when there is none to open.
bool OpenFirstPage() {
  if (!IsUpdateBoot() && !StartSetupFrontEnd()) return false;
  if (IsUpdateBoot() || UpdateRequested) EnterVyFlash();
  // What was typed while setup was on its way, the second press of a double Enter say, was meant for what
  // was on the screen then.
  SettleNewScreen();
  return true;
}

void BuildGraphicalSetup() {
  // The forms count the entries of the boot list through a variable that this writes.
  PrepareEnterSetupOnScreen();
  IgnoreStatus(BuildBootMenuList());

  LoadFrontEndFonts();
  SetupToolkitHost host;
  const ScopedValue installed(InstalledToolkitHost, &host);
  const GraphicalBoxes boxes;
  ShowAsMainPage(BlankPage());

  if (PostState == PostPhase::kBootMenu) {
    EnterSetupFlag = false;
    RunPostBootMenu();
    EnterSetupFlag = true;
  }
  PostState = PostPhase::kGraphicalUi;
  if (OpenFirstPage()) RunMainLoop();
}

void RunOnScreen(uefi::GraphicsOutputProtocol& output, PointerDeviceProtocol& pointer_device) {
  const Size screen(output.mode->info->width, output.mode->info->height);
  ScreenScaleX = static_cast<float>(screen.width) / kDesignWidth;
  ScreenScaleY = static_cast<float>(screen.height) / kDesignHeight;
  PointerAdapter pointer(pointer_device, screen);
  auto* images = LocateProtocol<ImageResourceProtocol>();
  if (images) IgnoreStatus(images->OpenPackage(&ImagePackageGuid));
  OpenDesktop(output);

  BuildGraphicalSetup();

  EndEntry();
  CloseDesktop();
  if (images) IgnoreStatus(images->ClosePackage(&ImagePackageGuid));
  GetFontTable().Clear();
  uefi::BltPixel black{};
  IgnoreStatus(output.Blt(&output, &black, uefi::BltOperation::kVideoFill, 0, 0, 0, 0, screen.width,
                          screen.height, 0));
}

void ResetAfterSetup() {
  EndNetConnection();
  RunBeforeSetupResetHook();
  if (hardware::ReadPort8(kResetControlPort) & kFullResetBit) {
    hardware::WritePort8(kResetControlPort, kStartFullReset);
  } else {
    Runtime().ResetSystem(uefi::ResetType::kWarm, Status::kSuccess, 0, nullptr);
  }
}

}  // namespace

Status RunGraphicalSetup() {
  if (GetDesktopObject()) return Status::kAlreadyStarted;
  auto* output = LocateProtocol<uefi::GraphicsOutputProtocol>();
  if (!output) return Status::kNotFound;
  IgnoreStatus(SetGraphicsModeWidth1024(*output));
  auto* pointer = LocateProtocol<PointerDeviceProtocol>();
  if (!pointer) return Status::kNotFound;

  RunOnScreen(*output, *pointer);
  CurrentPageIndex = kRootPage;
  IgnoreStatus(EngineCleanup(Status::kSuccess));
  if (SetupResetFlag) ResetAfterSetup();
  return Status::kSuccess;
}

void PrepareEnterSetupOnScreen() {
  const Resolution resolution = GetGopResolution();
  PrepareEnterSetup();
  if (GetGopResolution() != resolution) SelectGopMode(resolution);
  GetScreenManager().InvalidateAll();
}

}  // namespace foyer
