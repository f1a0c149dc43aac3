// Which stored texts this system takes as ones that someone typed or that it wrote itself.
#include "platform/support/text.h"

#include <gtest/gtest.h>

namespace foyer {
namespace {

using namespace std::string_view_literals;

TEST(StorableText, KeepsWhatCanBeTypedAndDropsWhatErasedOrForeignStorageHolds) {
  const struct {
    std::u16string_view text, storable_part;
  } cases[] = {
      {u"Rack 7 \u00E9\u4E2D\u00A0"sv, u"Rack 7 \u00E9\u4E2D\u00A0"sv},
      {u"pc\U0001F5A5"sv, u"pc\U0001F5A5"sv},  // A pair stands for one character.
      {u"a\xFFFF\xFFFE"sv, u"a"sv},
      {u"a\xFDD0\xFDEF\uFDF0"sv, u"a\uFDF0"sv},
      {u"a\U0001FFFF\U0010FFFE"sv, u"a"sv},
      {u"a\tb\r\n\x7F\x9F\u00A0"sv, u"ab\u00A0"sv},
      {u"\xD83D"
       u"a\xDC00"sv,
       u"a"sv},
      {u"a\xD83D"sv, u"a"sv},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(StorablePartOf(test.text), test.storable_part) << ToUtf8(test.text);
    EXPECT_EQ(IsStorableText(test.text), test.text == test.storable_part) << ToUtf8(test.text);
  }
}

}  // namespace
}  // namespace foyer
