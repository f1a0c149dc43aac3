// The requests and flags that POST, setup and the boot flow share. PostState is in engine_state.h.
#pragma once

#include "platform/setup/boot_flow.h"

namespace foyer {

inline bool EnterSetupFlag = false;  // Setup was asked for.
inline bool InSetupFlag = false;     // Setup is running.
inline bool PostMessagesEnabled = true;

// The code being acted on.
inline BootFlowCode CurrentBootFlow = BootFlowCode::kNormal;
inline bool PostRequestPending() { return EnterSetupFlag || CurrentBootFlow != BootFlowCode::kNormal; }

// "EnterVyUpdate" asked this start for the update, which clears this when it opens.
inline bool UpdateRequested = false;

// Nothing may be booted: setup opens again after every exit.
inline bool BootFlowHold = false;
// The page that setup opens with; 0 for the usual one.
inline uint32_t BootFlowTargetPage = 0;

enum class AccessLevel : uint32_t { kNone, kUser, kAdministrator };

// kNone until a password check has run.
inline AccessLevel SystemAccessLevel = AccessLevel::kNone;

}  // namespace foyer
