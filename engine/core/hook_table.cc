// Board code customises the engine by listing its functions here: Hook(default).Listing(first, second, ...).
#include "engine/core/hook_table.h"

#include "engine/boot/boot_menu.h"
#include "engine/boot/disk_names.h"
#include "engine/boot/setup_interface.h"
#include "engine/core/hook.h"
#include "engine/data/exit_actions.h"
#include "engine/hooks/boot_hooks.h"
#include "engine/hooks/legacy_region.h"
#include "engine/hooks/post_hooks.h"
#include "engine/hooks/secure_boot_status.h"
#include "engine/hooks/setup_hooks.h"
#include "engine/post/boot_logo.h"
#include "engine/post/key_map.h"
#include "engine/post/passwords.h"
#include "engine/post/post_keys.h"
#include "engine/post/text_colours.h"
#include "engine/security/drive_unlock.h"
#include "engine/textui/password_encoder.h"
#include "engine/textui/setup/date_time_control.h"

namespace foyer {
namespace {

using PlainHook = Hook<void()>;

// Start-up and POST

constexpr auto HookEngineInitialized =
    PlainHook(ApplyPostStartDefaults).Listing(ApplyPostStartDefaults, InstallPostGlueProtocol);

constexpr auto HookDrawPostScreen =
    PlainHook(ShowBootLogo).Listing(ShowBootLogo, RunPendingReset, ShowSetupHintImage, SignalConInReady);

constexpr auto HookAfterPostLogo = PlainHook().Listing(SignalConInReady);

constexpr auto HookPostLogoHidden = PlainHook().Listing();

constexpr auto HookConsoleReady = PlainHook().Listing();

constexpr auto HookCheckBootPassword =
    Hook<bool()>(CheckBootPassword).Listing(BootPasswordGate, ArmHddSecurityNotify);

constexpr auto HookPollPostKeys = PlainHook(PollPostKeys).Listing(PollPostKeys, CallKeyPollPeer);

constexpr auto HookBootFlowStart = PlainHook().Listing();

constexpr auto HookPostWaitLoop = PlainHook().Listing();

// Booting

constexpr auto HookBeforeDefaultBoot = PlainHook().Listing();

constexpr auto HookShowBootMenu = PlainHook(RunTextBootMenu).Listing(RunPopupBootMenu);

constexpr auto HookBootMenuChoice = PlainHook(BootMenuSelection).Listing(MarkBbsPopupCalled);

constexpr auto HookBeforeListBoot = PlainHook().Listing();

constexpr auto HookBeforeLegacyBoot = PlainHook().Listing(SetNativeGopMode, ClearMemoryBeforeLegacyBoot);

constexpr auto HookAfterLegacyBoot = PlainHook().Listing(DeleteLastBoot, RetryLegacyGroupDevices);

constexpr auto HookBeforeEfiBoot =
    PlainHook().Listing(SetNativeGopMode, PrepareAcpiOnBoot, CallBootPeerBefore, LaunchFixedDiskBootManager);

constexpr auto HookAfterEfiBoot = PlainHook().Listing(CallBootPeerAfter);

// Setup

constexpr auto HookEnterSetup =
    PlainHook(CheckSetupPassword).Listing(CheckSetupPassword, RenameHardDriveBootOptions, CallSetupEntryPeer);

constexpr auto HookAdjustPageTree =
    PlainHook(AdjustPageTree).Listing(AdjustPageTree, InstallDateTimeHandlers);

constexpr auto HookSetupDataReady = PlainHook().Listing(SetCsmVideoFlags, InstallSetupInterface);

constexpr auto HookVariableWritten = PlainHook().Listing();

constexpr auto HookAfterDefaultSetsLoaded = PlainHook().Listing();

constexpr auto HookLoadDefaultsRequest =
    Hook<void(VarCache*, const MessageBoxRecord*)>(DoLoadDefaults).Listing(DoLoadDefaults);

constexpr auto HookAfterLoadDefaults = PlainHook().Listing(SyncSecureBootVariables, RefreshTpmPage);

constexpr auto HookAfterLoadPrevious = PlainHook().Listing(SyncSecureBootVariables);

constexpr auto HookAfterSnapshotRestore = PlainHook().Listing();

constexpr auto HookAfterSave = PlainHook().Listing(IncrementUpdateCount);

constexpr auto HookBeforeSetupReset = PlainHook().Listing(ClearCmos84Bit1, AtaDisableSettingsPreservation);

// Input and look

constexpr auto HookMapKeyAction = Hook<KeyKind(EngineKeyData)>(MapKeyToAction).Listing(MapKeyToAction);

constexpr auto HookMapMouseAction =
    Hook<KeyKind(const PointerEventRecord*)>(MapMouseAction).Listing(MapMouseAction);

constexpr auto HookInvalidKey = PlainHook().Listing();

constexpr auto HookEncodePassword =
    Hook<void(std::span<char16_t>)>(ScramblePassword).Listing(ScramblePassword);

constexpr auto HookGetControlColours = Hook<void(TextColours&)>(GetTextColours).Listing(GetTextColours);

}  // namespace

void RunEngineInitializedHook() { InvokeHook(HookEngineInitialized); }
void RunDrawPostScreenHook() { InvokeHook(HookDrawPostScreen); }
void RunAfterPostLogoHook() { InvokeHook(HookAfterPostLogo); }
void RunPostLogoHiddenHook() { InvokeHook(HookPostLogoHidden); }
void RunConsoleReadyHook() { InvokeHook(HookConsoleReady); }

bool RunCheckBootPasswordHook() {
  bool prompted = false;
  for (const auto function : HookCheckBootPassword.functions()) prompted |= function();
  return prompted;
}

void RunPollPostKeysHook() { InvokeHook(HookPollPostKeys); }
void RunBootFlowStartHook() { InvokeHook(HookBootFlowStart); }
void RunPostWaitLoopHook() { InvokeHook(HookPostWaitLoop); }
void RunBeforeDefaultBootHook() { InvokeHook(HookBeforeDefaultBoot); }
void RunShowBootMenuHook() { InvokeHook(HookShowBootMenu); }
void RunBootMenuChoiceHook() { InvokeHook(HookBootMenuChoice); }
void RunBeforeListBootHook() { InvokeHook(HookBeforeListBoot); }
void RunBeforeLegacyBootHook() { InvokeHook(HookBeforeLegacyBoot); }
void RunAfterLegacyBootHook() { InvokeHook(HookAfterLegacyBoot); }
void RunBeforeEfiBootHook() { InvokeHook(HookBeforeEfiBoot); }
void RunAfterEfiBootHook() { InvokeHook(HookAfterEfiBoot); }
void RunEnterSetupHook() { InvokeHook(HookEnterSetup); }
void RunAdjustPageTreeHook() { InvokeHook(HookAdjustPageTree); }
void RunSetupDataReadyHook() { InvokeHook(HookSetupDataReady); }
void RunVariableWrittenHook() { InvokeHook(HookVariableWritten); }
void RunAfterDefaultSetsLoadedHook() { InvokeHook(HookAfterDefaultSetsLoaded); }
void RunLoadDefaultsRequestHook(VarCache* defaults, const MessageBoxRecord* confirmation) {
  InvokeHook(HookLoadDefaultsRequest, defaults, confirmation);
}
void RunAfterLoadDefaultsHook() { InvokeHook(HookAfterLoadDefaults); }
void RunAfterLoadPreviousHook() { InvokeHook(HookAfterLoadPrevious); }
void RunAfterSnapshotRestoreHook() { InvokeHook(HookAfterSnapshotRestore); }
void RunAfterSaveHook() { InvokeHook(HookAfterSave); }
void RunBeforeSetupResetHook() { InvokeHook(HookBeforeSetupReset); }
KeyKind RunMapKeyActionHook(EngineKeyData key) { return InvokeHook(HookMapKeyAction, key); }
KeyKind RunMapMouseActionHook(const PointerEventRecord* event) {
  return InvokeHook(HookMapMouseAction, event);
}
void RunInvalidKeyHook() { InvokeHook(HookInvalidKey); }
void RunEncodePasswordHook(std::span<char16_t> password) { InvokeHook(HookEncodePassword, password); }
void RunGetControlColoursHook(TextColours& colours) { InvokeHook(HookGetControlColours, colours); }

}  // namespace foyer
