// Prepares the engine for setup and opens the first page; follows the language.
#pragma once

#include <cstddef>

namespace foyer {

// Prepares the engine once in each entry. False when that fails or there is no page to show.
[[nodiscard]] bool StartSetupFrontEnd();
// Before the Start page is shown.
void StopSetupFrontEnd();

// Makes that entry of the language list the platform's language, and shows everything in it.
void SelectLanguage(size_t index);
// After anything else wrote the language variable.
void FollowLanguageVariable();

// After a change that can touch any text or value.
void RefreshFixedPages();

}  // namespace foyer
