#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/images/bmp_codec.h"
#include "engine/images/jpeg_decoder.h"
#include "platform/support/bmp_format.h"
#include "platform/support/byte_writer.h"
#include "tests/sim/firmware.h"
#include "tools/common/tool.h"

namespace foyer {
namespace {

using uefi::BltPixel;

class Images : public testing::Test {
  void SetUp() override { sim::StartFirmware(); }
};

// Gradients with a hard-edged patch, in a size that fills no whole block.
BltImage TestCard() {
  BltImage card = *BltImage::Create({75, 43});
  for (size_t y = 0; y < card.height(); ++y) {
    for (size_t x = 0; x < card.width(); ++x) {
      const bool patch = x > 20 && x < 40 && y > 10 && y < 30;
      card.Row(y)[x] =
          patch ? BltPixel{250, 240, 10} : BltPixel{uint8_t(x * 3), uint8_t(y * 5), uint8_t(255 - x * 2)};
    }
  }
  return card;
}

// Runs one of libjpeg's programs on the bytes.
Bytes Convert(const std::string& command, ByteSpan input) {
  const auto stem = std::filesystem::temp_directory_path() / std::format("foyer-image-{}", getpid());
  const std::string in = stem.string() + ".in", out = stem.string() + ".out";
  tools::WriteFile(in, input);
  EXPECT_EQ(std::system(std::format("{} <'{}' >'{}'", command, in, out).c_str()), 0) << command;
  Bytes output = tools::ReadFile(out);
  std::filesystem::remove(in);
  std::filesystem::remove(out);
  return output;
}

Bytes Jpeg(const std::string& options) { return Convert("cjpeg " + options, *EncodeBmp(TestCard())); }

// Of every channel of every pixel, from the smallest to the largest.
std::vector<int> Differences(const BltImage& a, const BltImage& b) {
  std::vector<int> differences;
  for (size_t i = 0; i < a.width() * a.height(); ++i) {
    for (const auto channel : {&BltPixel::blue, &BltPixel::green, &BltPixel::red}) {
      differences.push_back(std::abs(a.data()[i].*channel - b.data()[i].*channel));
    }
  }
  std::ranges::sort(differences);
  return differences;
}

TEST_F(Images, JpegAgreesWithTheLibrarysDecoder) {
  for (const char* options : {"-sample 1x1 -quality 95", "-sample 2x2", "-optimize -quality 40",
                              "-restart 3B", "-sample 1x1 -restart 1"}) {
    const Bytes file = Jpeg(options);
    const Result<BltImage> ours = DecodeJpegToBlt(file);
    ASSERT_TRUE(ours) << options;
    const BltImage theirs = *DecodeBmpToBlt(Convert("djpeg -bmp -nosmooth", file));
    ASSERT_EQ(ours->size(), theirs.size());
    // The transform truncates at every step. In a block's first pixel that adds up to 7 levels for each
    // component, and blue takes luma plus 1.8 times chroma.
    const std::vector<int> differences = Differences(*ours, theirs);
    EXPECT_LE(differences[differences.size() * 9 / 10], 5) << options;
    EXPECT_LE(differences.back(), 20) << options;
  }
}

TEST_F(Images, OtherKindsOfJpegAreRefused) {
  for (const char* options : {"-progressive", "-sample 2x1", "-grayscale", "-arithmetic"}) {
    EXPECT_EQ(DecodeJpegToBlt(Jpeg(options)).status(), Status::kUnsupported) << options;
  }
}

// The sanitizers watch every one of these decodes.
TEST_F(Images, DamagedFilesAreRefusedOrDecodedWithinBounds) {
  const Bytes jpeg = Jpeg("-optimize -quality 30 -restart 2B");
  const Bytes bitmap = Convert("djpeg -bmp -colors 8 -scale 1/4", jpeg);
  for (const auto& [file, decode] : {std::pair{jpeg, &DecodeJpegToBlt}, std::pair{bitmap, &DecodeBmpToBlt}}) {
    ASSERT_TRUE(decode(file));
    constexpr size_t kEndMarker = 2;
    for (size_t size = 0; size < file.size() - kEndMarker; size += 3) {
      EXPECT_EQ(decode(Bytes(file.begin(), file.begin() + size)).status(), Status::kUnsupported) << size;
    }
    for (size_t at = 0; at < std::min<size_t>(file.size(), 400); ++at) {
      Bytes damaged = file;
      damaged[at] = ~damaged[at];
      EXPECT_NE(decode(damaged).status(), Status::kOutOfResources) << at;
    }
  }
}

TEST_F(Images, BmpOfEveryDepthWithALongHeader) {
  constexpr BltPixel kFirst{1, 2, 3}, kSecond{4, 5, 6};
  // One row of second, first, second.
  const std::pair<uint16_t, Bytes> cases[] = {
      {1, {0b1010'1111}},
      {4, {0x10, 0x1F}},
      {8, {1, 0, 1}},
      {24, {4, 5, 6, 1, 2, 3, 4, 5, 6}},
      {32, {4, 5, 6, 9, 1, 2, 3, 9, 4, 5, 6, 9}},
  };
  for (const auto& [depth, row] : cases) {
    BmpHeader header = BmpHeader::For(3, 1, depth);
    header.info_size = 108;
    header.pixel_offset = BmpHeader::kFileHeaderSize + header.info_size + 2 * sizeof(BltPixel);
    ByteWriter file;
    file.Write(header);
    file.Append(Bytes(header.info_size - BmpHeader::kInfoSize));
    file.Write(std::array{kFirst, kSecond});
    file.Append(row);
    file.Append(Bytes(header.RowSize() - row.size()));
    const Result<BltImage> image = DecodeBmpToBlt(file.bytes());
    ASSERT_TRUE(image) << depth;
    EXPECT_TRUE(std::ranges::equal(image->Row(0), std::array{kSecond, kFirst, kSecond})) << depth;
  }
}

TEST_F(Images, ScalingBlendsNeighboursAndStopsAtTheEdge) {
  BltImage source = *BltImage::Create({2, 2});
  std::ranges::copy(std::array<BltPixel, 4>{{{0}, {100}, {50}, {201}}}, source.data());
  const BltImage scaled = *ScaleImageBilinear(source, {4, 4});
  EXPECT_EQ(scaled.Row(1)[1].blue, 87);
  EXPECT_EQ(scaled.Row(0)[3].blue, 100);
  EXPECT_EQ(scaled.Row(3)[3].blue, 201);
}

}  // namespace
}  // namespace foyer
