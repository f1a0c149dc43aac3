// Brings the POST screen up as the console's protocols arrive.
#pragma once

#include <functional>

#include "platform/protocols/console_control.h"
#include "platform/support/result.h"

namespace foyer {

// Set when the console is set up.
inline ConsoleControlProtocol* ConsoleControlInterface = nullptr;

// After an error no event is left open and nothing has been drawn.
Status RegisterConsoleNotifications();

// Runs InitConsole and StartPostKeyPolling where the notifications have not done so.
void EnsureConsole();

// Puts the logo or the text screen back when `prompt` gives true, for having taken the screen.
void PromptOverPostScreen(const std::function<bool()>& prompt);

void StopPostKeyTimer();

// The first handle with Graphics Output that is a real device, or null.
uefi::Handle FindGraphicsDevice();

// Chooses EngineGraphicsOutput anew.
void RefreshGraphicsOutput();

// Does nothing before the console is set up.
void SetScreenMode(ScreenMode mode);

}  // namespace foyer
