/*
 * Runs ParseNumberText over a table of texts and bases and compares each result with an optional
 * 64-bit number, where nullopt stands for a value that does not fit.
 */
#include "engine/textui/number_text.h"

#include <gtest/gtest.h>

#include "platform/support/text.h"

namespace foyer {
namespace {

using enum NumberBase;

TEST(ParseNumberText, ReadsEachFormatUpToItsFirstOtherCharacter) {
  const struct {
    std::u16string_view text;
    NumberBase base;
    // A signed result is held as the two's complement bits of a uint64_t, so -5 is
    // 0xFFFFFFFFFFFFFFFB. Text without a usable digit gives 0 and not nullopt, so a caller can't
    // tell it from a typed 0.
    std::optional<uint64_t> number;
  } cases[] = {
      {u"", kDecimal, 0},
      {u"1234", kDecimal, 1234},
      {u"12a4", kDecimal, 12},
      {u"12 GB", kDecimal, 12},
      {u"-5", kDecimal, 0},  // Only a signed number has a sign.
      {u"+5", kSignedDecimal, 0},
      {u"18446744073709551615", kDecimal, UINT64_MAX},
      {u"18446744073709551616", kDecimal, std::nullopt},
      {u"aB09", kHexadecimal, 0xAB09},
      {u"FFFFFFFFFFFFFFFF", kHexadecimal, UINT64_MAX},
      {u"10000000000000000", kHexadecimal, std::nullopt},
      {u"1fg", kHexadecimal, 0x1F},
      {u"0x1F", kHexadecimal, 0},
      {u"-5", kHexadecimal, 0},
      {u"-5", kSignedDecimal, uint64_t(-5)},
      {u"-", kSignedDecimal, 0},
      {u"--5", kSignedDecimal, 0},
      {u"-12-3", kSignedDecimal, uint64_t(-12)},
      {u"9223372036854775807", kSignedDecimal, INT64_MAX},
      {u"9223372036854775808", kSignedDecimal, std::nullopt},
      {u"-9223372036854775808", kSignedDecimal, uint64_t(INT64_MIN)},
      {u"-9223372036854775809", kSignedDecimal, std::nullopt},
      {u"a", kSignedDecimal, 0},
      {u"101", NumberBase(2), 0},  // Formats that no question has give 0.
      {u"17", NumberBase(8), 0},
  };
  for (const auto& [text, base, number] : cases) {
    // The base is printed too because a text can occur in several rows: "-5" stands under three
    // bases.
    EXPECT_EQ(ParseNumberText(text, base), number) << ToUtf8(text) << " in " << int(base);
  }
}

}  // namespace
}  // namespace foyer
