#include "engine/core/engine.h"

#include "engine/core/engine_state.h"
#include "engine/core/hook_table.h"
#include "engine/data/setup_database.h"
#include "engine/data/variable_cache.h"
#include "engine/forms/browser/callbacks.h"
#include "engine/forms/browser/form_browser.h"
#include "engine/forms/hii_font.h"
#include "engine/forms/hii_protocols.h"
#include "engine/forms/parser/form_parser.h"
#include "engine/post/bgrt.h"
#include "engine/post/console.h"
#include "engine/post/post_keys.h"
#include "engine/post/post_manager.h"
#include "engine/post/text_output.h"
#include "engine/security/drive_unlock.h"
#include "platform/protocols/logo_invalidate.h"
#include "platform/support/protocol.h"
#include "platform/uefi/text_output.h"

namespace foyer {
namespace {

// The engine also runs without its strings.
void RegisterStrings(Handle image) {
  const auto* packages = HandleProtocol<uefi::PackageListHeader>(image);
  auto* database = LocateProtocol<uefi::HiiDatabaseProtocol>();
  if (packages && database &&
      Failed(database->NewPackageList(database, packages, nullptr, &EngineHiiHandle))) {
    EngineHiiHandle = nullptr;
  }
}

void UnregisterStrings() {
  auto* database = LocateProtocol<uefi::HiiDatabaseProtocol>();
  if (EngineHiiHandle && database)
    IgnoreStatus(database->RemovePackageList(database, std::exchange(EngineHiiHandle, nullptr)));
}

Status EFIAPI InvalidateBootLogo() {
  BgrtClearDisplayed();
  return Status::kSuccess;
}

LogoInvalidateProtocol logo_invalidate{InvalidateBootLogo};

// Gives their handle. Without the POST manager the others are left out, and the console still comes up.
Handle InstallEngineProtocols() {
  Handle handle = nullptr;
  if (Failed(InstallProtocol<PostManagerProtocol>(handle, &PostManager))) return nullptr;
  RemoveForeignFormBrowser();
  IgnoreStatus(InstallProtocol<uefi::FormBrowser2Protocol>(handle, &EngineFormBrowser()));
  IgnoreStatus(InstallProtocol<LogoInvalidateProtocol>(handle, &logo_invalidate));
  return handle;
}

void UninstallEngineProtocols(Handle handle) {
  UninstallPostGlueProtocol();
  if (!handle) return;
  IgnoreStatus(UninstallProtocol<LogoInvalidateProtocol>(handle, &logo_invalidate));
  IgnoreStatus(UninstallProtocol<uefi::FormBrowser2Protocol>(handle, &EngineFormBrowser()));
  IgnoreStatus(UninstallProtocol<PostManagerProtocol>(handle, &PostManager));
}

Status Start(Handle image) {
  TRY(LocateHiiProtocols());
  CreateTextScreenBuffers();
  TRY(LoadSetupDataBlob(image));
  MapSetupDataBlob();
  PublishDriveCount(0);  // Until the drives have been found.
  TRY(BuildVariableCache());
  RunEngineInitializedHook();
  PostState = PostPhase::kStarted;
  const Handle handle = InstallEngineProtocols();
  const Status status = RegisterConsoleNotifications();
  if (Failed(status)) UninstallEngineProtocols(handle);
  return status;
}

}  // namespace

Status EFIAPI EngineEntry(Handle image, uefi::SystemTable* system_table) {
  SetSystemTable(system_table);
  EngineImageHandle = image;
  RegisterStrings(image);
  const Status status = Start(image);
  if (Succeeded(status)) return status;
  UnregisterStrings();
  return EngineCleanup(status);
}

Status EngineCleanup(Status status) {
  CallAllInteractiveControls(ControlEvent::kFormClose);
  LiveCache.reset();
  FreeVarCacheSnapshot();
  ResetFormParser();
  FreeGlyphWidthCache();
  if (uefi::SimpleTextOutputProtocol* console = System().con_out) {
    IgnoreStatus(console->Reset(console, /*extended_verification=*/false));
    IgnoreStatus(console->ClearScreen(console));
    IgnoreStatus(console->EnableCursor(console, false));
  }
  return status;
}

}  // namespace foyer
