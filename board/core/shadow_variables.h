// Stands in for the global variables that the platform keeps to itself.
#pragma once

#include "platform/support/variables.h"

namespace foyer::board {

// At every start the platform puts English in place of a language that it does not know, so we keep a copy.
inline constexpr VariableName kKeptLanguageVariable{u"BoardLanguage",
                                                    "7D1C52A4-90E3-4B6F-8A27-C54F0E9B3D61"_guid};

// While boot services last, "PlatformLangCodes" lists Foyer's languages, and "OsIndicationsSupported" and
// "BootOptionSupport" can be written. "PlatformLang" gets back the user's language.
void InstallShadowVariables();

}  // namespace foyer::board
