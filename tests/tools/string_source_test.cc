#include "tools/strings/string_source.h"

#include <gtest/gtest.h>

#include "tests/sim/paths.h"
#include "tools/common/tool.h"

namespace foyer::tools {
namespace {

// Every translation is `others`, but for the Russian one.
StringTable Read(std::string_view english, std::string_view others, std::string_view russian) {
  const std::filesystem::path folder =
      sim::BuildPath("scratch") / testing::UnitTest::GetInstance()->current_test_info()->name();
  for (const std::string_view language : kLanguages) {
    WriteFile(folder / std::format("{}.txt", language), ElementBytes(language == "en-US"   ? english
                                                                     : language == "ru-RU" ? russian
                                                                                           : others));
  }
  return ReadStringSources(folder);
}

TEST(StringSources, KeepQuotedBlanksAndEscapes) {
  const StringTable table = Read("[a]\n7 Title = \" A = B\\n\"\n", "Title = x", "Title = Да");
  EXPECT_EQ(table.at(7).texts.front(), u" A = B\n");
  EXPECT_EQ(table.at(7).texts[7], u"Да");
}

TEST(StringSources, StopTheBuildAtAMissingOrAmbiguousString) {
  EXPECT_DEATH(Read("1 A = a\n2 B = b", "A = a\nB = b", "A = a"), "ru-RU.txt: B is missing");
  EXPECT_DEATH(Read("1 A = a", "A = a", "A = a\nC = c"), "ru-RU.txt:2: there is no string C");
  EXPECT_DEATH(Read("1 A = a\n1 B = b", "", ""), "id 1 is already A");
}

}  // namespace
}  // namespace foyer::tools
