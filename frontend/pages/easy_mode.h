// The easy mode: the machine at a glance, and the few choices that most users make.
#pragma once

namespace foyer {

bool IsVyModeShown();
void EnterVyMode();
// To the advanced mode, taking the profile and the boot order along into the live cache.
void LeaveVyMode();
void OnVyBootMenuKey();

// These do nothing unless the easy mode is the main page.
void VyStoreChoices();  // Before a save: puts the profile and the boot order into the live cache.
void VyShowDefaults();  // After the defaults were loaded.

// Puts a dragged boot order into the live cache, if it still has that size, and forgets it.
void VyWriteBackBootOrder();
void VyRefreshFanThumbnail();

}  // namespace foyer
