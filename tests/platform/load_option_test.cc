/*
 * Takes boot options from stored bytes to objects and back, and reads the numbers in option names.
 * StoredOption lays the bytes out by hand, so parsing and serializing are checked against a layout
 * that neither of them made. Options made from parts go the other way, through Serialize and then
 * Parse.
 */
#include "platform/support/load_option.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "platform/support/byte_writer.h"
#include "platform/support/text.h"

namespace foyer {
namespace {

// An option is only ever parsed or made whole from its parts, never filled in field by field.
static_assert(!std::is_aggregate_v<LoadOption>);
static_assert(!std::is_default_constructible_v<LoadOption>);
static_assert(std::is_copy_constructible_v<LoadOption>);

const Bytes kPciPath = {1, 1, 6, 0, 2, 3, 0x7F, 0xFF, 4, 0};
// Differs from the first path, so that a mix-up of the two shows.
const Bytes kFurtherPath = {1, 1, 6, 0, 0, 1, 0x7F, 0xFF, 4, 0};
// Five bytes, an odd count, so handling them as 16-bit text would not give them back unchanged.
const Bytes kOptionalData = {'a', 0, 'b', 0, 0xEE};
constexpr uint32_t kHiddenActive = LoadOption::kActive | LoadOption::kHidden;

Bytes StoredOption(uint32_t attributes) {
  ByteWriter writer;
  writer.Write(attributes);
  // One length covers both paths, here 10 + 10 = 20. The optional data has no length of its own:
  // it is what remains after those 20 bytes.
  writer.Write<uint16_t>(kPciPath.size() + kFurtherPath.size());
  writer.WriteText(std::u16string_view(u"Disk"));
  writer.Append(kPciPath);
  writer.Append(kFurtherPath);
  writer.Append(kOptionalData);
  return writer.Finish();
}

TEST(LoadOption, AParsedOptionIsStoredAgainByteForByte) {
  const Bytes stored = StoredOption(kHiddenActive);
  const Result<LoadOption> option = LoadOption::Parse(stored);
  ASSERT_TRUE(option);
  EXPECT_EQ(option->attributes(), kHiddenActive);
  EXPECT_TRUE(option->active() && option->hidden());
  EXPECT_EQ(option->description(), u"Disk");
  // Although the stored length spans both paths, this one ends at the first end node; the rest
  // belongs to further_paths.
  EXPECT_EQ(Bytes(std::from_range, option->path().bytes()), kPciPath);
  EXPECT_EQ(Bytes(std::from_range, option->further_paths()), kFurtherPath);
  EXPECT_EQ(Bytes(std::from_range, option->optional_data()), kOptionalData);
  EXPECT_EQ(option->Serialize(), stored);
}

TEST(LoadOption, OtherAttributesChangeOnlyTheAttributes) {
  const LoadOption option = *LoadOption::Parse(StoredOption(kHiddenActive));
  const LoadOption hidden = option.WithAttributes(LoadOption::kHidden);
  // Comparing all the bytes shows that the description, both paths and the optional data came
  // through unchanged.
  EXPECT_EQ(hidden.Serialize(), StoredOption(LoadOption::kHidden));
  EXPECT_FALSE(hidden.active());
  // WithAttributes returns a new option and leaves the one it was called on as it was.
  EXPECT_EQ(option.attributes(), kHiddenActive);
}

TEST(LoadOption, AMadeOptionHasOnePathAndParsesBackToItsParts) {
  const LoadOption made =
      LoadOption::Make(LoadOption::kActive, u"Made", *DevicePath::Parse(kPciPath), kOptionalData);
  const Result<LoadOption> parsed = LoadOption::Parse(made.Serialize());
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->attributes(), LoadOption::kActive);
  EXPECT_EQ(parsed->description(), u"Made");
  EXPECT_EQ(parsed->path(), made.path());
  EXPECT_TRUE(parsed->further_paths().empty());
  EXPECT_EQ(Bytes(std::from_range, parsed->optional_data()), kOptionalData);
  EXPECT_EQ(parsed->Serialize(), made.Serialize());
}

// A name has a number if the prefix matches in case and exactly four digits from 0-9 and A-F
// follow. Boot000C gives 12, while Boot000b, Boot00C and Boot0000C give none.
TEST(LoadOption, OnlyTheStandardSpellingOfAnOptionsNameHasANumber) {
  const struct {
    const char16_t* name;
    const char16_t* prefix;
    std::optional<uint16_t> number;
  } cases[] = {
      {u"Boot000C", u"Boot", 0x000C},        {u"BootFFFF", u"Boot", 0xFFFF},
      {u"Driver00A0", u"Driver", 0x00A0},    {u"Key0001", u"Key", 0x0001},
      {u"SysPrep0B00", u"SysPrep", 0x0B00},  {u"PlatformRecovery0000", u"PlatformRecovery", 0x0000},
      {u"boot000b", u"Boot", std::nullopt},  {u"Boot000b", u"Boot", std::nullopt},
      {u"BOOT000B", u"Boot", std::nullopt},  {u"key0001", u"Key", std::nullopt},
      {u"Boot00C", u"Boot", std::nullopt},   {u"Boot0000C", u"Boot", std::nullopt},
      {u"Boot 00C", u"Boot", std::nullopt},  {u"Boot00G0", u"Boot", std::nullopt},
      {u"Boot", u"Boot", std::nullopt},      {u"Driver0001", u"Boot", std::nullopt},
      {u"BootOrder", u"Boot", std::nullopt},
  };
  // Number 0 is a real answer, as in PlatformRecovery0000, so it has to stay distinct from no
  // number.
  for (const auto& [name, prefix, number] : cases)
    EXPECT_EQ(NumberInOptionName(name, prefix), number) << ToUtf8(name);
}

}  // namespace
}  // namespace foyer
