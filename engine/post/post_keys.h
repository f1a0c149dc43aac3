// The keyboard during POST.
#pragma once

#include <chrono>

#include "platform/protocols/key_code.h"
#include "platform/support/result.h"

namespace foyer {

// Null when the console-input handle lacks it.
KeyCodeProtocol* ConsoleKeyboard();

// The waiting key, without waiting. Fails when there is none, and for a record that only reports a change of
// key state.
Result<EngineKeyData> ReadWaitingKey(KeyCodeProtocol& keyboard);

// The same, but what was typed ahead of the key is thrown away.
Result<EngineKeyData> ReadKeyDroppingTypeAhead(KeyCodeProtocol& keyboard);

// Throws away every record that waits. A box calls it once it is on the screen, so that keys pressed before,
// while the machine was busy, cannot answer a question that the user has not seen.
void DropWaitingKeys(KeyCodeProtocol& keyboard);

// A box that has just come on the screen throws keys away for this long. A key pressed while the machine was
// busy may still be on its way, or come a moment after the box: the second press of a double press, say.
// Nobody reads and answers a question faster than that.
inline constexpr std::chrono::milliseconds kBoxSettleTime{150};

// Starts a box's settle time; the box has just been drawn. Without a timer it does nothing.
void StartBoxSettle();
// Whether keys read now are to be thrown away.
bool BoxIsSettling();

// Waits until ConIn has a key, at any TPL up to kCallback. Returns at once when there is no ConIn.
void WaitForConsoleKey();

// Turns hot keys into requests (EnterSetupFlag, CurrentBootFlow). Reads nothing while one is pending.
void PollPostKeys();

// Lets other drivers poll the hot keys.
void InstallPostGlueProtocol();
void UninstallPostGlueProtocol();

}  // namespace foyer
