#include "engine/forms/hii_strings.h"

#include <algorithm>

#include "engine/core/engine_state.h"
#include "engine/forms/hii_protocols.h"
#include "engine/forms/languages.h"
#include "platform/settings.h"
#include "platform/setup/variables.h"
#include "platform/support/text.h"
#include "platform/support/wipe.h"

namespace foyer {
namespace {

constexpr size_t kMaxLanguageLength = 39;

HiiHandle Resolve(HiiHandle package) { return package == kEnginePackage ? EngineHiiHandle : package; }

// Most texts fit the first buffer, which saves the firmware a second search through the package.
template <class Char, class Read>
Result<std::basic_string<Char>> ReadText(Read read) {
  Char short_text[128] = {};
  const ScopedWipe wipe(short_text);  // Typed passwords travel as strings too.
  size_t size = sizeof short_text;
  const Status status = read(short_text, &size);
  if (Succeeded(status)) return std::basic_string<Char>(short_text, std::ranges::find(short_text, Char{}));
  if (status != Status::kBufferTooSmall) return status;

  PoolBuffer long_text = TRY(PoolAllocZeroed(size + sizeof(Char)));
  TRY(read(reinterpret_cast<Char*>(long_text.data()), &size));
  return std::basic_string<Char>(reinterpret_cast<const Char*>(long_text.data()));
}

Result<std::u16string> ReadString(HiiHandle package, StringId id, std::string_view language) {
  const std::string tag(language);
  return ReadText<char16_t>([&](char16_t* text, size_t* size) {
    return HiiStringProtocol->GetString(HiiStringProtocol, tag.c_str(), Resolve(package), id, text, size,
                                        nullptr);
  });
}

Result<std::u16string> HiiGetStringAnyLanguage(std::string_view supported, HiiHandle package, StringId id) {
  for (const std::string_view tag : Split(supported, ';')) {
    Result<std::u16string> text = ReadString(package, id, tag);
    if (text.status() != Status::kInvalidLanguage) return text;
  }
  return Status::kInvalidLanguage;
}

// The tag itself, then the tag shortened at each "-", as RFC 4646 looks a language up.
std::optional<std::string_view> LookUpLanguage(std::string_view supported, std::string_view wanted) {
  const std::vector<std::string_view> tags = Split(supported, ';');
  while (!wanted.empty()) {
    if (std::ranges::contains(tags, wanted)) return wanted;
    for (const std::string_view tag : tags) {
      if (tag.starts_with(wanted) && tag[wanted.size()] == '-') return tag;
    }
    wanted = wanted.substr(0, wanted.contains('-') ? wanted.rfind('-') : 0);
  }
  return std::nullopt;
}

std::vector<std::string_view> LanguagesToWrite() {
  std::vector<std::string_view> languages;
  for (const LanguageEntry& language : LanguageList()) languages.push_back(language.code);
  // Texts are needed before the console has built the list too.
  if (languages.empty()) languages.push_back(CurrentPlatformLanguage());
  return languages;
}

}  // namespace

std::string PlatformLangCache;

Result<std::string> HiiSupportedLanguages(HiiHandle package) {
  TRY(LocateHiiProtocols());
  return ReadText<char>([&](char* languages, size_t* size) {
    return HiiStringProtocol->GetLanguages(HiiStringProtocol, Resolve(package), languages, size);
  });
}

Result<std::u16string> HiiGetStringInLanguage(HiiHandle package, StringId id, std::string_view language) {
  const std::string supported = HiiSupportedLanguages(package).value_or({});
  if (supported.empty()) return Status::kNotFound;
  const std::string_view first_tag = Split(supported, ';').front();
  const std::string_view tag =
      MatchBestLanguage(supported, {language, CurrentPlatformLanguage(), kEnglish}).value_or(first_tag);
  Result<std::u16string> text = ReadString(package, id, tag);
  if (text.status() != Status::kInvalidLanguage) return text;
  return HiiGetStringAnyLanguage(supported, package, id);
}

Result<std::u16string> HiiGetStringBest(HiiHandle package, StringId id) {
  return HiiGetStringInLanguage(package, id, CurrentPlatformLanguage(/*refresh=*/true));
}

std::optional<std::u16string> GetHiiString(HiiHandle package, StringId id, std::string_view language) {
  if (id == kNoString || Failed(LocateHiiProtocols())) return std::nullopt;
  if (language.empty()) {
    if (PlatformLangCache.empty()) {
      const Result<PoolBuffer> stored = GetVariableAlloc(kPlatformLangVariable);
      if (!stored) return std::nullopt;
      PlatformLangCache = AsciiIn(*stored).substr(0, kMaxLanguageLength);
    }
    language = PlatformLangCache;
  }
  if (auto text = HiiGetStringInLanguage(package, id, language)) return *std::move(text);
  for (const std::string_view fallback : {settings::kDefaultLanguage, kEnglish}) {
    if (fallback.empty()) continue;
    if (auto text = ReadString(package, id, fallback)) return *std::move(text);
  }
  return std::nullopt;
}

std::u16string HiiText(HiiHandle package, StringId id) { return GetHiiString(package, id).value_or(u""); }

StringId HiiSetString(HiiHandle package, StringId id, std::string_view language, std::u16string_view text) {
  const std::string supported = HiiSupportedLanguages(package).value_or({});
  const std::optional<std::string_view> best = LookUpLanguage(supported, language);
  if (!best) return kNoString;
  const std::string tag(*best);
  std::u16string terminated(text);
  const ScopedWipe wipe(terminated);
  uefi::HiiStringProtocol* strings = HiiStringProtocol;
  const Status status = id == kNewString ? strings->NewString(strings, Resolve(package), &id, tag.c_str(),
                                                              nullptr, terminated.c_str(), nullptr)
                                         : strings->SetString(strings, Resolve(package), id, tag.c_str(),
                                                              terminated.c_str(), nullptr);
  return Failed(status) ? kNoString : id;
}

StringId HiiSetStringAllLanguages(HiiHandle package, StringId id, std::u16string_view text) {
  for (const std::string_view language : LanguagesToWrite()) {
    const StringId result = HiiSetString(package, id, language, text);
    if (result != kNoString) id = result;
  }
  return id == kNewString ? kNoString : id;
}

StringId HiiNewStringAllLanguages(HiiHandle package, std::u16string_view text) {
  const std::vector<std::string_view> languages = LanguagesToWrite();
  const StringId first = HiiSetString(package, kNewString, languages.front(), text);
  if (first == kNoString) return kNoString;
  StringId id = first;
  for (size_t place = 1; place < languages.size(); ++place) {
    if (HiiSetString(package, id, languages[place], text) != kNoString) continue;
    // This language's strings cannot take that id, so the text takes a new one, in every language.
    const StringId renewed = HiiSetString(package, kNewString, languages[place], text);
    if (renewed == kNoString) return first;
    id = renewed;
    for (size_t done = 0; done < place; ++done) HiiSetString(package, id, languages[done], text);
  }
  return id;
}

}  // namespace foyer
