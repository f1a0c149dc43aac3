#include "engine/forms/hii_strings.h"

#include <gtest/gtest.h>

#include "engine/forms/hii_font.h"
#include "engine/forms/languages.h"
#include "strings/common.h"
#include "tests/sim/faults.h"
#include "tests/sim/machine.h"

namespace foyer::sim {
namespace {

TEST(MatchBestLanguage, PrefersTheFirstCandidateAndAWholeMatch) {
  EXPECT_EQ(MatchBestLanguage("en-US;fr-FR", {"fr"}), "fr-FR");
  EXPECT_EQ(MatchBestLanguage("en-US;fr-FR", {"de-DE", "en-US"}), "en-US");
  EXPECT_EQ(MatchBestLanguage("en;en-US;en-GB", {"en-US"}), "en-US");
  EXPECT_EQ(MatchBestLanguage("en;en-GB", {"en-US"}), "en-GB");
  EXPECT_EQ(MatchBestLanguage("en-US;fr-FR", {"zh-cht", "enx", ""}), std::nullopt);
}

TEST(HiiStrings, AreReadWithFallbacksAndWrittenInEveryLanguage) {
  Machine machine;
  ASSERT_EQ(machine.StartDriver(), Status::kSuccess);
  EXPECT_EQ(GetHiiString(kEnginePackage, str::kLanguageName, "xx-XX"), u"English");
  EXPECT_EQ(GetHiiString(kEnginePackage, kNoString), std::nullopt);
  EXPECT_EQ(HiiSetString(kEnginePackage, kNewString, "xx-XX", u"text"), kNoString);

  const std::u16string text = u"AB\r\n" + std::u16string(200, u'語') + u"\r\nC";
  const StringId id = HiiNewStringAllLanguages(kEnginePackage, text);
  ASSERT_EQ(LanguageList().size(), 9u);
  for (const LanguageEntry& language : LanguageList())
    EXPECT_EQ(GetHiiString(kEnginePackage, id, language.code), text);
  EXPECT_EQ(StringTokenMaxLineColumns(kEnginePackage, id), 400u);
}

// A language whose strings cannot take the id that the first language gave.
TEST(HiiStrings, ATextThatOneLanguageRefusesTakesANewIdInEveryLanguage) {
  Machine machine;
  ASSERT_EQ(machine.StartDriver(), Status::kSuccess);
  ASSERT_GT(LanguageList().size(), 2u);
  const auto fail_call = [](std::string_view failing, int number) {
    FaultInjector = [=, calls = 0](std::string_view service) mutable {
      return service == failing && ++calls == number ? Status::kDeviceError : Status::kSuccess;
    };
  };
  fail_call("SetString", 2);
  const StringId id = HiiNewStringAllLanguages(kEnginePackage, u"text");
  FaultInjector = nullptr;
  for (const LanguageEntry& language : LanguageList())
    EXPECT_EQ(HiiGetStringInLanguage(kEnginePackage, id, language.code).value_or(u"none"), u"text")
        << language.code;

  // Without a first id there is none; without a new one the first stays.
  fail_call("NewString", 1);
  EXPECT_EQ(HiiNewStringAllLanguages(kEnginePackage, u"lost"), kNoString);
  int new_strings = 0;
  FaultInjector = [&](std::string_view service) {
    const bool fails = service == "SetString" || (service == "NewString" && ++new_strings == 2);
    return fails ? Status::kDeviceError : Status::kSuccess;
  };
  const StringId kept = HiiNewStringAllLanguages(kEnginePackage, u"half");
  FaultInjector = nullptr;
  ASSERT_NE(kept, kNoString);
  EXPECT_EQ(HiiGetStringInLanguage(kEnginePackage, kept, LanguageList().front().code).value_or(u""), u"half");
}

// POST builds the list more than once. Each time took new ids, until the package had none left.
TEST(HiiStrings, LanguageListKeepsItsStringsWhenBuiltAgain) {
  Machine machine;
  ASSERT_EQ(machine.StartDriver(), Status::kSuccess);
  // A copy, since the list is built anew below.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const std::vector<LanguageEntry> first = LanguageList();
  ASSERT_EQ(first.size(), 9u);
  const StringId next_id = HiiNewStringAllLanguages(kEnginePackage, u"next");
  BuildLanguageList();
  BuildLanguageList();
  EXPECT_EQ(HiiNewStringAllLanguages(kEnginePackage, u"after"), next_id + 1);
  ASSERT_EQ(LanguageList().size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(LanguageList()[i].name_id, first[i].name_id);
    for (const LanguageEntry& shown_in : first)
      EXPECT_EQ(GetHiiString(kEnginePackage, first[i].name_id, shown_in.code), first[i].name)
          << shown_in.code;
  }
}

}  // namespace
}  // namespace foyer::sim
