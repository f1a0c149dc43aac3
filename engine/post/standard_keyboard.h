// The reads of the key-code protocol, done through the standard console input, for a platform that lacks it.
#pragma once

#include "platform/protocols/key_code.h"

namespace foyer {

// The key-code protocol of the console-input handle; without it, a stand-in over Simple Text Input Ex on that
// handle, or over the system table's ConIn, which report no toggle state (and ConIn no shift state either).
// Null only when there is no console input at all. Modal boxes and the password prompt read through this, so
// that they can be answered on any console; the POST hot keys keep to the protocol itself.
KeyCodeProtocol* KeyboardForBoxes();

}  // namespace foyer
