#include "engine/forms/languages.h"

#include <algorithm>

#include "engine/forms/hii_strings.h"
#include "platform/setup/variables.h"
#include "platform/support/text.h"
#include "strings/common.h"

namespace foyer {
namespace {

std::vector<LanguageEntry> languages;

std::string ReadAsciiVariable(const VariableName& variable) {
  const Result<PoolBuffer> value = GetVariableAlloc(variable);
  return value ? AsciiIn(*value) : "";
}

std::optional<std::string_view> MatchCandidate(std::string_view supported, std::string_view candidate) {
  std::optional<std::string_view> partial;
  for (const std::string_view tag : Split(supported, ';')) {
    const size_t agreed = std::ranges::mismatch(candidate, tag).in1 - candidate.begin();
    if (agreed == 0) continue;
    if (agreed == candidate.size()) return tag;
    if (candidate.substr(0, agreed + 1).contains('-')) partial = tag;
  }
  return partial;
}

}  // namespace

const std::vector<LanguageEntry>& LanguageList() { return languages; }

void BuildLanguageList() {
  std::string codes = ReadAsciiVariable(kPlatformLangCodesVariable);
  if (codes.empty()) codes = CurrentPlatformLanguage(/*refresh=*/true);
  const std::vector<LanguageEntry> earlier = std::exchange(languages, {});
  for (const std::string_view code : Split(codes, ';')) {
    languages.push_back(
        {std::string(code), GetHiiString(kEnginePackage, str::kLanguageName, code).value_or(u"")});
  }
  // Only now, since the new strings are set in every language of the list. A language that the list had
  // before keeps its string, so that building the list again takes no more of the package's ids.
  for (LanguageEntry& language : languages) {
    const auto before = std::ranges::find(earlier, language.code, &LanguageEntry::code);
    language.name_id = HiiSetStringAllLanguages(
        kEnginePackage, before == earlier.end() ? kNewString : before->name_id, language.name);
  }
}

const std::string& CurrentPlatformLanguage(bool refresh) {
  static std::string language;
  if (refresh || language.empty()) language = ReadAsciiVariable(kPlatformLangVariable);
  if (language.empty()) language = kEnglish;
  return language;
}

std::optional<std::string_view> MatchBestLanguage(std::string_view supported,
                                                  std::initializer_list<std::string_view> candidates) {
  for (const std::string_view candidate : candidates) {
    if (const auto tag = MatchCandidate(supported, candidate)) return tag;
  }
  return std::nullopt;
}

}  // namespace foyer
