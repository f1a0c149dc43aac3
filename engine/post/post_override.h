// Finds the driver that takes over the POST boxes.
#pragma once

#include "platform/protocols/post_ui_override.h"

namespace foyer {

// Null while there is none. Hands it the engine's state at every call.
PostUiOverrideProtocol* LocatePostUiOverride();

bool OverrideOwnsPostState();

}  // namespace foyer
