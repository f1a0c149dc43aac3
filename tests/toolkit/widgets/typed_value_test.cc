#include "toolkit/views/typed_value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>

#include "toolkit/views/properties.h"

namespace foyer {
namespace {

using enum ValueType;
using enum ValueDisplayFormat;

TEST(TypedValue, IsShownAsItsTypeAndFormatSay) {
  const uefi::Time time{.year = 2025, .month = 3, .day = 7, .hour = 9, .minute = 5, .second = 59};
  const struct {
    Value value;
    ValueType type;
    ValueDisplayFormat format;
    std::optional<std::u16string> text;
  } cases[] = {
      {time, kDate, {}, u"03/07/2025"},
      {time, kTime, {}, u"09:05:59"},
      {time, kShortTime, {}, u"09:05"},
      {0xFB, kInt8, kSignedDecimal, u"-5"},
      {0xFF, kInt8, kHexadecimal, u"FFFFFFFFFFFFFFFF"},
      {0x1FF, kUint8, kHexadecimal, u"FF"},
      {INT64_MIN, kInt64, kSignedDecimal, u"-9223372036854775808"},
      {UINT64_MAX, kUint64, kUnsignedDecimal, u"18446744073709551615"},
      {7, kBoolean, {}, u"1"},
      {7, kText, {}, std::nullopt},
      {u"7", kUint8, {}, std::nullopt},
  };
  for (const auto& [value, type, format, text] : cases) EXPECT_EQ(ValueToText(value, type, format), text);
}

TEST(TypedValue, IsParsedExactlyOrNotAtAll) {
  const struct {
    const char16_t* text;
    ValueDisplayFormat format;
    Value value;
  } cases[] = {
      {u"1a", kHexadecimal, 26},
      {u"1A", kUnsignedDecimal, 1},
      {u"G1", kHexadecimal, {}},
      {u" -12", kSignedDecimal, -12},
      {u"FFFFFFFFFFFFFFFD", kHexadecimal, UINT64_MAX - 2},
      {u"10000000000000000", kHexadecimal, {}},
      {u"18446744073709551616", kUnsignedDecimal, {}},
      {u"-9223372036854775809", kSignedDecimal, {}},
  };
  for (const auto& [text, format, value] : cases) EXPECT_EQ(TextToValue(text, kUint8, format), value);
}

// A password short enough to live inside the Value's own room, where the test can still look after the Value
// has let it go.
TEST(TypedValue, WipesAPasswordWhenItLetsItGo) {
  constexpr std::u16string_view kSecret = u"Pa55w0rd";
  // Its end, which a shorter text written over it would leave.
  const auto holds_secret = [&](const std::byte* room) {
    const std::u16string_view tail = kSecret.substr(kSecret.size() / 2);
    const auto* secret = reinterpret_cast<const std::byte*>(tail.data());
    const std::byte* end = room + sizeof(Value);
    return std::search(room, end, secret, secret + tail.size() * sizeof(char16_t)) != end;
  };
  const Value number(5);
  const struct {
    const char* what;
    std::function<void(Value&)> let_go;
  } cases[] = {
      {"destroyed", [](Value& value) { value.~Value(); }},
      {"given a number", [&](Value& value) { value = number; }},
      {"moved a number in", [](Value& value) { value = Value(7); }},
      // The Value that takes it over wipes it in its turn.
      {"moved away", [](Value& value) { const Value taken = std::move(value); }},
  };
  for (const auto& [what, let_go] : cases) {
    SCOPED_TRACE(what);
    alignas(Value) std::byte room[sizeof(Value)];
    Value* value = new (room) Value(std::u16string(kSecret));
    ASSERT_TRUE(holds_secret(room)) << "the text does not live inside the Value here";
    let_go(*value);
    EXPECT_FALSE(holds_secret(room));
    if (std::string_view(what) != "destroyed") value->~Value();
  }
}

TEST(PropertyList, ScalesPlacesAndFontsButNothingElse) {
  using enum Property;
  const PropertyList list =
      PropertyList{{kX, -10}, {kHeight, 25}, {kFontSize, 14}, {kGapX, 8}, {kTextColour, 0xFF123457}}.Scaled(
          1.25f, 1024 / 768.0f);
  EXPECT_EQ(list.Get(kX), -12);
  EXPECT_EQ(list.Get(kHeight), 33);
  EXPECT_EQ(list.Get(kFontSize), 18);
  EXPECT_EQ(list.Get(kGapX), 8);
  EXPECT_EQ(list.Get<uint32_t>(kTextColour), 0xFF123457);
}

// The items made from one style hold its entries once; a change to one of them reaches no other.
TEST(PropertyList, CopiesShareTheirEntriesUntilOneOfThemChanges) {
  using enum Property;
  PropertyList style = {{kX, 10}, {kWidth, 200}, {kFontSize, 14}};
  PropertyList same = style.With(kX, 10);
  EXPECT_EQ(same.begin(), style.begin());

  PropertyList moved = style.With(kX, 20);
  PropertyList narrow = style;
  narrow.Remove(kWidth);
  const PropertyList scaled = style.Scaled(2, 2);
  for (const PropertyList* changed : std::initializer_list<const PropertyList*>{&moved, &narrow, &scaled})
    EXPECT_NE(changed->begin(), style.begin());
  EXPECT_EQ(moved.Get(kX), 20);
  EXPECT_FALSE(narrow.Has(kWidth));
  EXPECT_EQ(scaled.Get(kFontSize), 28);
  EXPECT_EQ(style.Get(kX), 10);
  EXPECT_EQ(style.Get(kWidth), 200);
  EXPECT_EQ(style.Get(kFontSize), 14);

  style.Set(kFontSize, 16);
  EXPECT_EQ(same.Get(kFontSize), 14);
  EXPECT_EQ(same.end() - same.begin(), 3);
  EXPECT_TRUE(PropertyList().empty());
  EXPECT_EQ(PropertyList().begin(), PropertyList().end());
}

}  // namespace
}  // namespace foyer
