// The engine's hook points. hook_table.cc lists what runs at each.
#pragma once

#include <span>

#include "engine/core/key_kind.h"
#include "platform/protocols/key_code.h"

namespace foyer {

class VarCache;
struct MessageBoxRecord;
struct PointerEventRecord;
struct TextColours;

// Start-up and POST
void RunEngineInitializedHook();
void RunDrawPostScreenHook();
void RunAfterPostLogoHook();
void RunPostLogoHiddenHook();
void RunConsoleReadyHook();
bool RunCheckBootPasswordHook();  // True when any function showed a prompt.
void RunPollPostKeysHook();
void RunBootFlowStartHook();
void RunPostWaitLoopHook();

// Booting
void RunBeforeDefaultBootHook();
void RunShowBootMenuHook();
void RunBootMenuChoiceHook();
void RunBeforeListBootHook();
void RunBeforeLegacyBootHook();
void RunAfterLegacyBootHook();
void RunBeforeEfiBootHook();
void RunAfterEfiBootHook();

// Setup
void RunEnterSetupHook();
void RunAdjustPageTreeHook();
void RunSetupDataReadyHook();
void RunVariableWrittenHook();
void RunAfterDefaultSetsLoadedHook();
void RunLoadDefaultsRequestHook(VarCache* defaults, const MessageBoxRecord* confirmation);
void RunAfterLoadDefaultsHook();
void RunAfterLoadPreviousHook();
void RunAfterSnapshotRestoreHook();
void RunAfterSaveHook();
void RunBeforeSetupResetHook();

// Input and look
KeyKind RunMapKeyActionHook(EngineKeyData key);
KeyKind RunMapMouseActionHook(const PointerEventRecord* event);
void RunInvalidKeyHook();
void RunEncodePasswordHook(std::span<char16_t> password);
void RunGetControlColoursHook(TextColours& colours);

}  // namespace foyer
