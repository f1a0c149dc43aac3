// The update utility's main page: drives, files, the running and the chosen firmware, and the progress bar.
#pragma once

#include <string>

#include "frontend/bridge/page_def.h"
#include "platform/protocols/flash_update.h"

namespace foyer {

// Builds the page anew, for the volumes that are there now. It is the main page, to which dialogs return,
// until the user leaves the utility.
void OpenStoragePage();
// With the focus on the drive list.
void ShowStoragePage();

// Switches the page's button between "Internet (Offline)" and "Internet (Online)".
void SetInternetOnline(bool online);

// Fills the file panel from the flash driver's information.
void ShowImageInfo(const FlashUpdateInfo& info);
// Adds a file name to the path line.
void ShowImageName(const std::u16string& name);

// Each of these draws one frame.
void ShowFlashProgressPage();
void ShowFlashProgress(Progress progress);
void HideFlashProgress();

}  // namespace foyer
