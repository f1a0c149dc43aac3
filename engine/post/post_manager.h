// The engine's POST-manager protocol.
#pragma once

#include "platform/protocols/post_manager.h"

namespace foyer {

// The installed interface. The graphical setup replaces some slots while it runs, so show boxes through it:
//   PostManager.ShowMessageBox(title, message, MessageBoxType::kOk, &button);
// NOLINTNEXTLINE(bugprone-dynamic-static-initializers): a declaration, initialized in the source file.
extern PostManagerProtocol PostManager;

}  // namespace foyer
