/*
 * Checks the formatter and the conversions between numbers, text and hexadecimal digits, each
 * against literal results.
 */
#include "platform/support/wide_format.h"

#include <gtest/gtest.h>

#include "platform/support/hex_text.h"
#include "platform/support/text.h"
#include "platform/uefi/runtime_services.h"

namespace foyer {
namespace {

using uefi::Status;

TEST(WideFormat, FollowsItsDirectives) {
  // Without l, %x takes the low 32 bits, so 0x1000000AB prints as ab. An unknown directive prints
  // its letter and uses no argument. The limit of WideFormatN counts the terminator: 4 leaves
  // three characters, 1 leaves none.
  const std::pair<std::u16string, const char*> cases[] = {
      {WideFormat(u"%5d|%05x|%05d|%*d", 42, 255, -42, 3, 7), "   42|000ff|00-42|  7"},
      {WideFormat(u"%x %lX %ld", 0x1'0000'00ABull, 0x1'0000'00ABull, INT64_MIN),
       "ab 1000000AB -9223372036854775808"},
      {WideFormat(u"%9s|%a|%c|100%%", u"wide", "narrow", u'c'), "wide|narrow|c|100%"},
      {WideFormat(u"%g", uefi::kGlobalVariableGuid), "8be4df61-93ca-11d2-aa0d-00e098032b8c"},
      {WideFormat(u"%r %r", Status::kNotFound, Status{uefi::kErrorBit | 0x55}),
       "EFI_NOT_FOUND Status Code(55)"},
      {WideFormat(u"%r", Status{uint64_t{1} << 61 | 1}), "EFI_WARN_INTERRUPT_SOURCE_QUIESCED"},
      {WideFormat(u"%u %p %d", 1), "u p 1"},
      {WideFormatN(4, u"%s", u"abcdef"), "abc"},
      {WideFormatN(1, u"text"), ""},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(ToUtf8(actual), expected);
}

TEST(WideFormat, PrintsNothingForAnArgumentThatIsMissingOrWrong) {
  const char16_t* no_text = nullptr;
  // A wrong argument is still used up, so 5 reaches %-4d after three empty results.
  EXPECT_EQ(WideFormat(u"[%s][%s][%d][%-4d][%g]%", no_text, 0x1234, u"text", 5), u"[][][][5][]");
}

TEST(WideTextToInt, SaturatesAndStopsAtTheFirstNonDigit) {
  std::u16string_view text = u" \t-99999999999x";
  // The digits beyond the range are consumed too, which leaves the x.
  EXPECT_EQ(WideTextToInt(text), INT32_MIN);
  EXPECT_EQ(text, u"x");
}

TEST(HexText, ReadsAndWritesTheFormsOfConfigurationStrings) {
  // Reads a number, low byte first: 123 gives 23 01. HexTextToBytes keeps the order of the text.
  EXPECT_EQ(HexStringToBytes(u"123&"), (Bytes{0x23, 0x01}));
  EXPECT_EQ(HexTextToBytes(u"aB1"), (Bytes{0xAB, 0x01}));
  EXPECT_EQ(HexTextToString(u"004a00"), u"J");
  EXPECT_EQ(StringToHexText(u"J"), u"004a");
  EXPECT_EQ(ValueToHexText(Bytes{0x0A, 0x01}), u"010A");
  // Each 16-bit unit is written high byte first, but the units keep their order.
  EXPECT_EQ(ValueToHexText(ElementBytes(std::u16string_view(u"Jokes"))), u"004A006F006B00650073");
}

}  // namespace
}  // namespace foyer
