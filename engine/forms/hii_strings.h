// Reads and writes HII strings in the user's language.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/protocols/setup_interface.h"
#include "platform/support/result.h"
#include "platform/uefi/hii.h"

namespace foyer {

using uefi::HiiHandle;
using uefi::StringId;

inline constexpr StringId kNewString = 0;
inline constexpr StringId kNoString = 0xFFFF;

// The current language. Taken from "PlatformLang" at its first use; after that the front end sets it.
extern std::string PlatformLangCache;  // NOLINT(bugprone-dynamic-static-initializers): a declaration.

// In `language`, or else the current one, falling back to other languages of the package.
std::optional<std::u16string> GetHiiString(HiiHandle package, StringId id, std::string_view language = {});

// The same, with an empty text for a missing string.
std::u16string HiiText(HiiHandle package, StringId id);
inline std::u16string EngineText(StringId id) { return HiiText(kEnginePackage, id); }

// In the language that "PlatformLang" holds now.
Result<std::u16string> HiiGetStringBest(HiiHandle package, StringId id);
Result<std::u16string> HiiGetStringInLanguage(HiiHandle package, StringId id, std::string_view language);

// These replace a text, or with kNewString add one. They give the id; a new string that fails gives
// kNoString. Strings are never freed, so make a scratch string once and overwrite it.
StringId HiiSetString(HiiHandle package, StringId id, std::string_view language, std::u16string_view text);
StringId HiiSetStringAllLanguages(HiiHandle package, StringId id, std::u16string_view text);
StringId HiiNewStringAllLanguages(HiiHandle package, std::u16string_view text);

// The package's language tags, separated by ";".
Result<std::string> HiiSupportedLanguages(HiiHandle package);

}  // namespace foyer
