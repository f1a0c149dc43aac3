#include "engine/core/engine.h"

#include "engine/core/engine_state.h"
#include "engine/core/hook_table.h"
#include "engine/data/setup_database.h"
#include "engine/data/variable_cache.h"
#include "engine/forms/hii_font.h"
#include "engine/forms/hii_protocols.h"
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
    database->RemovePackageList(database, std::exchange(EngineHiiHandle, nullptr));
}

Status Start(Handle image) {
  TRY(LocateHiiProtocols());
  // TODO(text screen): CreateTextScreenBuffers.
  TRY(LoadSetupDataBlob(image));
  MapSetupDataBlob();
  TRY(BuildVariableCache());
  RunEngineInitializedHook();
  PostState = PostPhase::kStarted;
  // TODO(post): install the POST manager, Form Browser 2 and the logo protocol; RegisterConsoleNotifications.
  return Status::kSuccess;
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
  // TODO(forms): close the refresh events, CallAllInteractiveControls(form close).
  LiveCache.reset();
  FreeVarCacheSnapshot();
  // TODO(forms): ResetFormParser.
  FreeGlyphWidthCache();
  if (uefi::SimpleTextOutputProtocol* console = System().con_out) {
    console->Reset(console, /*extended_verification=*/false);
    console->ClearScreen(console);
    console->EnableCursor(console, false);
  }
  return status;
}

}  // namespace foyer
