// Stands in for the global variables that the platform keeps to itself.
#pragma once

namespace foyer::board {

// While boot services last, "PlatformLangCodes" lists Foyer's languages, and "OsIndicationsSupported" and
// "BootOptionSupport" can be written. "PlatformLang" gets back the user's language.
void InstallShadowVariables();

}  // namespace foyer::board
