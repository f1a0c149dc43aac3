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

// How stored passwords are derived. Give each product its own salt. After a change of either value, passwords
// that were stored before no longer match.
inline constexpr std::string_view kPasswordSalt = "Foyer Reference Board 7c1e9a42d05b86f3";
inline constexpr uint32_t kPasswordIterations = 10'000;

// Updates

// Hardware addresses

}  // namespace foyer::settings
