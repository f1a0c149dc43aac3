/*
 * Checks picture decoding, image lookup and the board's image service on simulated firmware. The
 * decoding tests read one card in several formats and compare it with a colour formula, so no
 * reference bitmap is needed. Broken JPEGs are made in memory by changing bytes at an offset from
 * a marker. The lookup tests put files on a simulated volume, register pixels under a key, or open
 * the built package, then ask for the image by path or id.
 */
#include <gtest/gtest.h>

#include "board/images/image_service.h"
#include "images/toolkit.h"
#include "platform/firmware_files.h"
#include "platform/support/protocol.h"
#include "tests/sim/firmware.h"
#include "tests/sim/firmware_volume.h"
#include "tests/sim/paths.h"
#include "tests/sim/volume.h"
#include "toolkit/images/image_cache.h"
#include "toolkit/images/image_decoder.h"
#include "tools/common/tool.h"

namespace foyer {
namespace {

// Every file shows the same card of 27 x 20 pixels.
Bytes Picture(const std::string& name) {
  return tools::ReadFile(sim::SourcePath("tests/toolkit/images/pictures") / name);
}

// Returns the largest error of a single channel over a fixed 27 x 20 grid; it doesn't look at the
// bitmap's size, so callers check that as well.
int WorstDifferenceFromCard(const Bitmap& picture) {
  int worst = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 27; ++x) {
      // Listed from the lowest byte up, with alpha last. The formula stays within a byte over the
      // whole card: the far corner (26, 19) gives 188, 49 and 222.
      const int wanted[] = {60 + 2 * x + 4 * y, 220 - 9 * y, 40 + 7 * x, kOpaqueAlpha};
      Colour colour = picture.ColourAt({x, y});
      // The exchange hands out the colour as it was and leaves it shifted by one byte, so the four
      // turns meet the channels in the order of the list above.
      for (int channel : wanted)
        worst = std::max(worst, std::abs(int(std::exchange(colour, colour >> 8) & 0xFF) - channel));
    }
  }
  return worst;
}

// The first occurrence of a JPEG marker.
Bytes::iterator Marker(Bytes& jpeg, uint8_t marker) {
  // Points at the 0xFF byte, so offsets 0 and 1 are the marker, 2 and 3 the segment's length, and
  // 4 its first content. Without a match it is jpeg.end(), which callers must not index.
  return std::ranges::search(jpeg, Bytes{0xFF, marker}).begin();
}

class ImageTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { sim::StartFirmware(); }
};

TEST_F(ImageTest, DecodesEachFormat) {
  // The lossless formats must match exactly; the JPEGs get some slack, and more where colour is
  // stored at half the resolution.
  const std::pair<const char*, int> cases[] = {
      {"card.png", 0}, {"card.bmp", 0}, {"card_444.jpg", 10}, {"card_420.jpg", 16}};
  for (const auto& [name, tolerance] : cases) {
    const Result<Bitmap> picture = DecodeImage(Picture(name));
    ASSERT_TRUE(picture) << name;
    EXPECT_EQ(picture->size(), (Size{27, 20}));
    EXPECT_TRUE(picture->opaque());
    EXPECT_LE(WorstDifferenceFromCard(*picture), tolerance) << name;
  }
}

TEST_F(ImageTest, RefusesTheJpegsThatItWouldGetWrong) {
  for (const char* name :
       {"card_422.jpg", "card_progressive.jpg", "card_restarts.jpg", "card_16_bit_tables.jpg"})
    EXPECT_FALSE(DecodeImage(Picture(name))) << name;

  // Each edit changes one byte. Offset 20 after 0xC4 is the last of the 16 code counts, which
  // becomes 254. In the frame header, offset 5 is the high byte of the height, so 20 rows become
  // 276, and offset 7 that of the width, so 27 columns become 61467.
  const struct {
    const char* fault;
    uint8_t marker;
    int offset;
    uint8_t value;
  } edits[] = {
      {"not JFIF", 0xE0, 4, 'X'},
      {"no scan", 0xDA, 1, 0xFE},
      {"the chroma quantisation table twice", 0xDB, 4, 0x01},
      {"an unknown Huffman table", 0xC4, 4, 0x02},
      {"more codes than symbols", 0xC4, 20, 0xFE},
      {"more rows than the scan has", 0xC0, 5, 0x01},
      {"a huge frame", 0xC0, 7, 0xF0},
  };
  for (const auto& edit : edits) {
    Bytes jpeg = Picture("card_444.jpg");
    Marker(jpeg, edit.marker)[edit.offset] = edit.value;
    EXPECT_FALSE(DecodeImage(jpeg)) << edit.fault;
  }
}

TEST_F(ImageTest, AThumbnailInAnApplicationSegmentIsPassedOver) {
  // The card's top left corner, as a camera puts a thumbnail of 8 x 8 pixels ahead of the card's tables.
  Bytes thumbnail = Picture("card_444.jpg");
  constexpr int kFrameHeight = 5, kFrameWidth = 7;  // Big-endian, after the marker.
  // Only the frame's size changes, so the scan keeps the data of the whole card and the decoder
  // has to stop after the first 8 x 8 pixels.
  for (const int offset : {kFrameHeight, kFrameWidth}) {
    Marker(thumbnail, 0xC0)[offset] = 0;
    Marker(thumbnail, 0xC0)[offset + 1] = 8;
  }
  const Result<Bitmap> corner = DecodeImage(thumbnail);
  ASSERT_TRUE(corner);
  ASSERT_EQ(corner->size(), (Size{8, 8}));

  // The thumbnail is a complete JPEG with its own tables and frame. A decoder that searched for
  // markers instead of skipping the segment by its length would pick those up.
  Bytes exif = {'E', 'x', 'i', 'f', 0, 0};
  exif.insert(exif.end(), thumbnail.begin(), thumbnail.end());
  // A segment's length counts its own two bytes but not the marker, and has to fit in 16 bits.
  const size_t length = sizeof(uint16_t) + exif.size();
  Bytes segment = {0xFF, 0xE1, uint8_t(length >> 8), uint8_t(length)};
  segment.insert(segment.end(), exif.begin(), exif.end());

  Bytes jpeg = Picture("card_444.jpg");
  const auto app0 = Marker(jpeg, 0xE0);
  // Steps over the APP0 marker and its segment, so a length of 16 puts the new segment 18 bytes on
  // and JFIF stays first. The iterator is not valid after the insertion.
  jpeg.insert(app0 + 2 + (app0[2] << 8 | app0[3]), segment.begin(), segment.end());
  const Result<Bitmap> picture = DecodeImage(jpeg);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->size(), (Size{27, 20}));
  EXPECT_LE(WorstDifferenceFromCard(*picture), 10);
}

TEST_F(ImageTest, SurvivesDamageAtEveryByte) {
  for (const char* name : {"card.png", "card.bmp", "card_420.jpg"}) {
    const Bytes whole = Picture(name);
    for (size_t at = 0; at < whole.size(); ++at) {
      Bytes damaged = whole;
      // The flipped bits change any value. Such a picture may still decode, so the result is
      // dropped and the call only has to return.
      damaged[at] ^= 0xD5;
      (void)DecodeImage(damaged);
      constexpr size_t kTrailer = 32;  // Checksums and end marks, which a picture can do without.
      // Keeps the first bytes only, from an empty file up to one that lacks its last byte.
      const bool decoded = bool(DecodeImage(Bytes(whole.begin(), whole.begin() + at)));
      EXPECT_FALSE(decoded && at < whole.size() - kTrailer) << name << " cut at " << at;
    }
  }
}

TEST_F(ImageTest, AFileIsDecodedOnceAndAFailureIsTriedAgain) {
  sim::Volume volume;
  // This failure must not be remembered, or the same path would still fail once the file exists.
  EXPECT_EQ(GetImageByPath("file://a.png"), nullptr);
  volume.Put(u"a.png", Picture("card.png"));
  const Image image = GetImageByPath("file://a.png");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(volume.open_files(), 0);
  // With the volume gone, the same pointer can only come from the cache.
  volume.Remove();
  EXPECT_EQ(GetImageByPath("file://a.png"), image);
}

TEST_F(ImageTest, ThePlaceholderStandsInForWhatFails) {
  sim::Volume volume;
  volume.Put(u"invalid.png", Picture("card.png"));
  volume.Put(u"broken.png", Bytes(100, 7));
  ASSERT_NE(GetInvalidImage(), nullptr);
  EXPECT_EQ(GetImageByPath("file://broken.png"), GetInvalidImage());
  // An id that nothing provides ends at the same placeholder as a file that doesn't decode.
  EXPECT_EQ(GetImageById(ImagePackageGuid, 12345), GetInvalidImage());
}

TEST_F(ImageTest, AReplacedImageLivesWhileItIsHeld) {
  constexpr Guid kKey = "11111111-2222-3333-4444-555555555555"_guid;
  const Image first = GetImageFromPixels(AsBytes(kWhite), {1, 1}, kKey);
  // The same key again replaces what a lookup finds, while the first handle keeps its own pixels
  // alive.
  const Image second = GetImageFromPixels(AsBytes(kBlack), {1, 1}, kKey);
  EXPECT_EQ(GetImageById(kKey, 0), second);
  EXPECT_EQ(first->ColourAt({}), kWhite);
}

TEST_F(ImageTest, TheBoardServesTheBuiltPackageWhileItIsOpen) {
  sim::OpenVolume(sim::ParseVolume(tools::ReadFile(sim::BuildPath("foyer.fv"))));
  ASSERT_EQ(board::InstallImageService(), Status::kSuccess);
  auto* service = LocateProtocol<ImageResourceProtocol>();
  // Installing the service is not enough: the package has to be opened before its images are
  // found.
  EXPECT_EQ(GetImageById(ImagePackageGuid, img::kArrowCursor), nullptr);

  ASSERT_EQ(service->OpenPackage(&ImagePackageGuid), Status::kSuccess);
  for (ImageId id : {img::kArrowCursor, img::kHandCursor}) {
    const Image cursor = GetImageById(ImagePackageGuid, id);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->size(), (Size{32, 32}));
    EXPECT_GT(AlphaOf(cursor->ColourAt({2, 2})), 128);
    EXPECT_FALSE(cursor->opaque());
  }
  // The frames of an animation have consecutive ids, so the last one is first + count - 1 and the
  // id after it must be free.
  for (ImageId first : {img::kLowerShimmer, img::kUpperShimmer}) {
    EXPECT_NE(GetImageById(ImagePackageGuid, first + kAnimationFrameCount - 1), nullptr);
    EXPECT_EQ(GetImageById(ImagePackageGuid, first + kAnimationFrameCount), nullptr);
  }

  EXPECT_EQ(service->ClosePackage(&ImagePackageGuid), Status::kSuccess);
  EXPECT_EQ(GetImageById(ImagePackageGuid, img::kLowerShimmer), nullptr);
  EXPECT_NE(GetImageById(Guid{}, img::kArrowCursor), nullptr);
}

}  // namespace
}  // namespace foyer
