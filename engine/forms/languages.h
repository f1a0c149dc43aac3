// The languages that the platform offers, and the choice among those of a package.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/uefi/hii.h"

namespace foyer {

inline constexpr std::string_view kEnglish = "en-US";

struct LanguageEntry {
  std::string code;
  std::u16string name;     // In that language.
  uefi::StringId name_id;  // An engine string that holds `name` in every language.
};

// Empty until the console is set up.
const std::vector<LanguageEntry>& LanguageList();
void BuildLanguageList();

// The value of "PlatformLang", or English. Read once, and again when `refresh` is set.
const std::string& CurrentPlatformLanguage(bool refresh = false);

// The tag of the ";"-separated list that suits the first candidate that any suits. Tags also match on the
// part before "-".
std::optional<std::string_view> MatchBestLanguage(std::string_view supported,
                                                  std::initializer_list<std::string_view> candidates);

}  // namespace foyer
