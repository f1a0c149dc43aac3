// The keyboard during POST.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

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

// Throws away every record that waits, and says whether there was one. A box calls it once it is on the
// screen, so that keys pressed before, while the machine was busy, cannot answer a question that the user has
// not seen.
bool DropWaitingKeys(KeyCodeProtocol& keyboard);

// A box that has just come on the screen throws keys away for this long. A key pressed while the machine was
// busy may still be on its way, or come a moment after the box: the second press of a double press, say.
// Nobody reads and answers a question faster than that.
inline constexpr std::chrono::milliseconds kBoxSettleTime{150};

// Keys typed before a box are dropped whole, never in part: while a box settles, each key that it throws away
// keeps it settling until the keys have paused this long. So the rest of a text that was being typed when the
// box came up is thrown away with its start, at any pace of typing up to this pause between two keys.
inline constexpr std::chrono::milliseconds kTypingPause{400};

// Starts a box's settle time; the box has just been drawn. `keys_were_waiting` says that DropWaitingKeys
// found some: typing is under way, and the box settles until it pauses. So it does when the read of the key
// that brought the box up threw away keys typed after it. Without a timer it does nothing.
void StartBoxSettle(bool keys_were_waiting = false);
// Whether a key read now would be thrown away.
bool BoxIsSettling();
// Whether a key that has just been read is to be thrown away. One that is keeps the box settling.
bool SettlingBoxDropsKey();

// A press of the pointer that a box throws away keeps it settling, for keys and presses alike, until the
// pointer has rested this long since its button was let go. So no press after the first of a quick triple
// click, nor one held down over the box, answers what the first brought up.
inline constexpr std::chrono::milliseconds kPointerRest = kTypingPause;

// Whether a press of the pointer that has just begun is to be thrown away: in the settle time that the box
// began with, or before the pointer has rested since a press that it threw away. Keys thrown away do not
// lengthen that time: a press is no part of a text being typed. A press that is thrown away keeps the box
// settling, as a key does.
bool SettlingBoxDropsPress();
// The button of a press that the box threw away, or of one that began before the box, is let go: the rest
// of the pointer begins only now.
void DroppedPressReleased();
// What a box of the engine's does once it is drawn: drops the keys that wait and starts its settle time.
// `typing_seen` says that keys were waiting already when the box began to come up.
void SettleNewBox(bool typing_seen = false);
// Whether the console holds a key, without taking it.
bool KeyIsWaiting();

// The keys typed after the key that asked for setup. Setup asks for its password before anything else reads
// a key, so what was typed since is meant for that box however soon it came, and the box takes it whole as
// the start of its first entry. They are kept from the setup key until setup's password check is over.
//
// Nothing when no key asked for setup: the box is then one that nobody asked for, and settles.
std::optional<std::vector<EngineKeyData>> TakeKeysTypedForSetup();
// Wipes the kept keys, and keeps no more; for when setup has asked for no password, or the boot goes on, or
// another box comes first and splits what was typed. Gives whether it held any.
bool ForgetKeysTypedForSetup();

// Empties the console's buffer; keys typed for setup's password are kept first.
void ResetConsoleInput();

// Waits until ConIn has a key, at any TPL up to kCallback. Returns at once when there is no ConIn.
void WaitForConsoleKey();

// Turns hot keys into requests (EnterSetupFlag, CurrentBootFlow). Reads nothing while one is pending, but
// after a setup key keeps what is typed, for setup's password.
void PollPostKeys();

// Lets other drivers poll the hot keys.
void InstallPostGlueProtocol();
void UninstallPostGlueProtocol();

}  // namespace foyer
