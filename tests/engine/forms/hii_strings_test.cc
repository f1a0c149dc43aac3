#include "engine/forms/hii_strings.h"

#include <gtest/gtest.h>

#include "engine/forms/hii_font.h"
#include "engine/forms/languages.h"
#include "strings/common.h"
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
