/*
 * Builds firmware volumes in memory and searches them for one section of one file. The helpers
 * wrap the same few bytes of code in stored, compressed, guided and nested forms, or patch one
 * field of a good volume. The positive test expects the bytes to be found in each wrapping, the
 * negative one expects no result, and the last test checks the LZMA decoder by itself.
 */
#include "platform/support/volume_search.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/libraries/lzma_decoder.h"
#include "platform/support/byte_writer.h"
#include "platform/support/protocol.h"
#include "platform/uefi/decompress.h"
#include "tests/sim/firmware.h"
#include "tools/update/update_builder.h"

namespace foyer {
namespace {

using tools::BuildSections;
using tools::Section;
using enum uefi::SectionType;

constexpr Guid kWanted{.data1 = 1}, kOther{.data1 = 2}, kExtractor{.data1 = 3};
// Where the first file's header starts in a volume from BuildVolume. The patches below count from
// here, so it has to follow the builder's layout.
constexpr size_t kFirstFile = 72;
const Bytes kCode = {'c', 'o', 'd', 'e', '!'};
const Section kCodeSection{kPe32, kCode};

Bytes Joined(Bytes first, const Bytes& second) {
  first.append_range(second);
  return first;
}

template <class Header>
Section Headed(uefi::SectionType type, const Header& header, const Bytes& data) {
  // The special header becomes the start of the section's data; BuildSections puts the common
  // section header before it.
  return {type, Joined(Bytes(std::from_range, AsBytes(header)), data)};
}

// The compression header keeps its defaults and the inner section follows as it is, so this wraps
// without compressing.
Section Stored(const Section& inner) {
  return Headed(kCompression, uefi::CompressionHeader{}, BuildSections({inner}));
}

Bytes VolumeWith(std::vector<Section> sections, uefi::FileType type = uefi::FileType::kDriver) {
  return tools::BuildVolume({{kWanted, type, std::move(sections)}});
}

// The outer file has another name, so the wanted one is found only by going into the compressed
// volume image.
Bytes Nested(const Bytes& volume) {
  return tools::BuildVolume(
      {{kOther, uefi::FileType::kVolumeImage, {tools::CompressSections({{kVolumeImage, volume}})}}});
}

template <class T>
Bytes Patched(Bytes bytes, size_t offset, const T& value) {
  std::memcpy(&bytes[offset], &value, sizeof value);
  return bytes;
}

// An extension header, a large file and an extended section.
Bytes VolumeInLongForms() {
  ByteWriter out;
  out.Write(uefi::VolumeHeader{.length = 4096,
                               .signature = uefi::VolumeHeader::kSignature,
                               .header_length = 56,
                               .extended_header_offset = 56});
  out.Write(kOther);
  // The extension header is 20 bytes long, 16 of Guid and 4 of size. It runs from 56 to 76, and
  // the padding moves the file to 80, as files start on 8-byte boundaries.
  out.Write(uint32_t{20});
  out.PadTo(8);
  out.Write(uefi::FileHeader{.name = kWanted, .type = uefi::FileType::kDriver, .attributes = 1});
  // Attribute 1 marks a large file, whose size stands in 64 bits after the usual 24-byte header.
  // That makes 32 bytes of header, 8 of section header and 5 of code, 45 in all.
  out.Write(uint64_t{32 + 8 + kCode.size()});
  // The largest 24-bit size says that the real one follows in 32 bits, here 8 + 5 = 13.
  out.Write(uefi::SectionHeader{uefi::Uint24::From(uefi::Uint24::kMax), kPe32});
  out.Write(uint32_t(8 + kCode.size()));
  out.Append(kCode);
  out.PadTo(4096, 0xFF);
  return out.Finish();
}

Status EFIAPI ExtractCode(uefi::GuidedSectionExtractionProtocol*, const void*, void** output, size_t* size,
                          uint32_t*) {
  // Ignores its input, so finding the code proves that the extractor was called. Release gives the
  // pool memory up to the caller, and it outlives this function.
  PoolBuffer run = *PoolBuffer::CopyOf(BuildSections({kCodeSection}));
  *size = run.size();
  *output = run.Release();
  return Status::kSuccess;
}

class VolumeSearchTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { sim::StartFirmware(); }

  static bool FindsCode(const Bytes& image) {
    const Result<FoundSection> found = FfsFindSection(image, kWanted, kPe32);
    return found && std::ranges::equal(found->data, kCode);
  }
};

TEST_F(VolumeSearchTest, FindsTheSectionHoweverItIsWrapped) {
  // Static because the protocol stays installed after the test and the firmware keeps the pointer.
  static uefi::GuidedSectionExtractionProtocol extractor{ExtractCode};
  Handle handle = nullptr;
  EXPECT_EQ(InstallProtocol(handle, kExtractor, &extractor), Status::kSuccess);
  // In the image of compression type 1 the code appears only once the simulated decompressor has
  // put the bytes in order again.
  Bytes backwards = BuildSections({kCodeSection});
  std::ranges::reverse(backwards);

  const Bytes plain = VolumeWith({{kRaw, {1}}, kCodeSection});
  // Two images put 64 KiB of erased flash or an empty volume in front, so the search has to go on
  // to a later volume.
  const Bytes images[] = {
      plain,
      Joined(Bytes(64 << 10, 0xFF), plain),
      Joined(tools::BuildVolume({}), plain),
      Nested(Nested(VolumeWith({tools::CompressSections({kCodeSection})}))),
      VolumeWith({Stored({kRaw, {1}}), Stored(kCodeSection)}),
      VolumeWith({Headed(kCompression, uefi::CompressionHeader{.type = 1}, backwards)}),
      VolumeWith({Headed(kGuidDefined, kOther, {}), Headed(kGuidDefined, kExtractor, {})}),
      VolumeInLongForms(),
  };
  for (const Bytes& image : images) EXPECT_TRUE(FindsCode(image)) << &image - images;
}

TEST_F(VolumeSearchTest, FindsNothingBehindAWrongSizeOrTooDeep) {
  Section deep = kCodeSection;
  // Each of the 17 layers is well formed, so depth alone makes the search give up.
  for (int level = 0; level < 17; ++level) deep = Stored(deep);
  const Bytes good = VolumeWith({kCodeSection});
  const size_t file_size = kFirstFile + offsetof(uefi::FileHeader, size);
  // The first section's header follows the 24-byte file header, at 72 + 24 = 96, and its size is
  // its first field.
  const size_t section_size = kFirstFile + sizeof(uefi::FileHeader);
  // A zero size would keep a walk from advancing, and one that is too large would lead it past the
  // end. A raw file's contents are not sections, so they must not be read as such.
  const Bytes images[] = {
      Patched(good, offsetof(uefi::VolumeHeader, length), uint64_t{0}),
      Patched(good, offsetof(uefi::VolumeHeader, length), UINT64_MAX),
      Patched(good, offsetof(uefi::VolumeHeader, extended_header_offset), uint16_t{4000}),
      Patched(good, file_size, uefi::Uint24::From(0)),
      Patched(good, file_size, uefi::Uint24::From(5000)),
      Patched(good, kFirstFile + offsetof(uefi::FileHeader, state), uint8_t{0xFF}),
      Patched(good, section_size, uefi::Uint24::From(0)),
      Patched(good, section_size, uefi::Uint24::From(100)),
      VolumeWith({kCodeSection}, uefi::FileType::kRaw),
      VolumeWith({deep}),
  };
  for (const Bytes& image : images) EXPECT_FALSE(FfsFindSection(image, kWanted, kPe32)) << &image - images;
}

TEST_F(VolumeSearchTest, LzmaFailsOnAStreamThatEndsEarly) {
  const std::vector<Section> sections = {{kRaw, Bytes(200'000, 9)}};
  const Bytes packed = tools::CompressSections(sections).data;
  // The LZMA stream starts after the section's compression header.
  const ByteSpan stream = ByteSpan(packed).subspan(sizeof(uefi::CompressionHeader));
  EXPECT_TRUE(std::ranges::equal(DecodeLzma(stream).value_or({}), BuildSections(sections)));
  EXPECT_EQ(DecodeLzma(stream.first(stream.size() / 2)).status(), Status::kVolumeCorrupted);
  // An LZMA header takes 13 bytes, so here no data follows it, and the status differs from that of
  // a stream cut in its data.
  EXPECT_EQ(DecodeLzma(stream.first(13)).status(), Status::kInvalidParameter);
}

}  // namespace
}  // namespace foyer
