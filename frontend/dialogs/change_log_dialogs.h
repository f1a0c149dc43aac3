// The two dialogs that list changed settings.
#pragma once

namespace foyer {

// What is about to be saved. Ok stores the list, saves and resets.
void OpenSaveAndResetDialog();

// What the last such save changed.
void OpenLastModifiedDialog();

}  // namespace foyer
