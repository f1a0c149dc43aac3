#include "engine/data/nvar_store.h"

#include <gtest/gtest.h>

#include <numeric>

#include "platform/setup/nvar_format.h"
#include "platform/support/byte_writer.h"
#include "platform/support/text.h"

namespace foyer {
namespace {

using nvar::Header;
using namespace std::string_view_literals;

constexpr Guid kVendor = "11111111-2222-3333-4444-555555555555"_guid;
constexpr uint8_t kNamed = Header::kValid | Header::kInlineGuid | Header::kAsciiName;
constexpr uint8_t kUpdate = Header::kValid | Header::kDataOnly;

Bytes Join(std::initializer_list<ByteSpan> parts) {
  ByteWriter joined;
  for (const ByteSpan part : parts) joined.Append(part);
  return joined.Finish();
}

// `linked` makes the record point at the one that follows it.
Bytes Record(uint8_t flags, ByteSpan body, bool linked = false) {
  const uint16_t size = sizeof(Header) + body.size();
  return Join(
      {AsBytes(Header{Header::kSignature, size, uefi::Uint24::From(linked ? size : Header::kNoNext), flags}),
       body});
}

Bytes Named(std::string_view data, bool linked = false) {
  return Record(kNamed, Join({AsBytes(kVendor), ElementBytes("Setup\0"sv), ElementBytes(data)}), linked);
}

Bytes Summed(std::string_view data, uint8_t error = 0) {
  const Bytes extension{nvar::kExtensionHasChecksum, 0, 4, 0};
  Bytes record = Record(kUpdate | Header::kHasExtension, Join({ElementBytes(data), extension}));
  const uint8_t sum = std::accumulate(record.begin() + offsetof(Header, flags), record.end(), record.size());
  record.end()[-3] = error - sum;
  return record;
}

std::string Find(const Bytes& image, const char16_t* name = u"Setup") {
  const Result<ByteSpan> data = GetNvarVariable(image, {name, kVendor});
  return data ? AsciiIn(*data) : "(none)";
}

TEST(NvarStore, MatchesTheWholeNameAndTheGuidInEitherForm) {
  EXPECT_EQ(Find(Named("one")), "one");
  EXPECT_EQ(Find(Named("one"), u"Setu"), "(none)");
  EXPECT_EQ(Find(Named("one"), u"Setups"), "(none)");

  const auto indexed = [](uint8_t index) {
    const Bytes body = Join({AsBytes(index), ElementBytes(u"Setup\0"sv), ElementBytes("two"sv)});
    return Join({Record(Header::kValid, body), AsBytes(kVendor), Bytes(2 * sizeof(Guid), 0xFF)});
  };
  EXPECT_EQ(Find(indexed(2)), "two");
  EXPECT_EQ(Find(indexed(1)), "(none)");
  EXPECT_EQ(Find(indexed(200)), "(none)");
}

TEST(NvarStore, FollowsUpdatesAsFarAsTheyAreSound) {
  const Bytes start = Join({Named("old", true), Record(kUpdate, ElementBytes("newer"sv), true)});
  EXPECT_EQ(Find(Join({start, Summed("newest")})), "newest");
  EXPECT_EQ(Find(Join({start, Summed("newest", 1)})), "newer");
  EXPECT_EQ(Find(start), "newer");
}

TEST(NvarStore, StepsOverDamagedAndDeletedRecords) {
  Bytes unsigned_record = Named("bad");
  unsigned_record[0] = 'X';
  Bytes deleted = Named("deleted");
  deleted[offsetof(Header, flags)] &= ~Header::kValid;
  const Bytes unterminated = Record(kNamed, Join({AsBytes(kVendor), ElementBytes("Setup"sv)}));
  const Bytes overlapping =
      Record(kNamed | Header::kHasExtension, Join({AsBytes(kVendor), ElementBytes("Setup\0\0\x08\0"sv)}));
  EXPECT_EQ(Find(Join({unsigned_record, deleted, unterminated, overlapping, Named("good")})), "good");
}

TEST(NvarStore, StaysInsideAnyCutOrDamagedImage) {
  const Bytes whole = Join({Named("old", true), Summed("new")});
  for (size_t at = 0; at < whole.size(); ++at) {
    EXPECT_NE(Find(Bytes(whole.begin(), whole.begin() + at)), "new");
    for (const uint8_t value : {0x00, 0x10, 0x7F, 0xFE}) {
      Bytes damaged = whole;
      damaged[at] = value;
      const ByteSpan data = GetNvarVariable(damaged, {u"Setup", kVendor}).value_or(damaged);
      EXPECT_LE(data.data() + data.size(), damaged.data() + damaged.size());
    }
  }
}

}  // namespace
}  // namespace foyer
