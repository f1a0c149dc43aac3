// The keyboard during POST.
#pragma once

#include "platform/protocols/key_code.h"
#include "platform/support/result.h"

namespace foyer {

// Null when the console-input handle lacks it.
KeyCodeProtocol* ConsoleKeyboard();

// The waiting key, without waiting; fails when there is none. What was typed ahead of it is thrown away.
Result<EngineKeyData> ReadKeyDroppingTypeAhead(KeyCodeProtocol& keyboard);

// Waits until ConIn has a key, at any TPL up to kCallback. Returns at once when there is no ConIn.
void WaitForConsoleKey();

// Turns hot keys into requests (EnterSetupFlag, CurrentBootFlow). Reads nothing while one is pending.
void PollPostKeys();

// Lets other drivers poll the hot keys.
void InstallPostGlueProtocol();
void UninstallPostGlueProtocol();

}  // namespace foyer
