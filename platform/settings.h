// The build settings: everything that a board maker changes without touching the code.
#pragma once

#include <cstdint>
#include <string_view>

namespace foyer::settings {

// Identity

inline constexpr std::u16string_view kModel = u"Foyer Reference Board";
inline constexpr std::u16string_view kVersion = u"0100";
inline constexpr std::u16string_view kReleaseDate = u"12/26/2026";

// Language

// Tried before "en-US" when a string is missing in the user's language. May be empty.
inline constexpr std::string_view kDefaultLanguage = "en-US";

// Passwords

// Updates

// Hardware addresses

}  // namespace foyer::settings
