#include "engine/images/bmp_codec.h"
#include "engine/post/boot_logo.h"
#include "engine/post/image_drawing.h"
#include "engine/post/post_manager.h"
#include "engine/post/progress_bar.h"
#include "platform/firmware_files.h"
#include "platform/protocols/logo_invalidate.h"
#include "platform/protocols/post_glue.h"
#include "platform/protocols/post_ui_override.h"
#include "platform/uefi/edid.h"
#include "tests/engine/post/post_fixture.h"
#include "tests/sim/faults.h"

namespace foyer {
namespace {

constexpr uefi::BltPixel kRed{.red = 255};
constexpr uefi::BltPixel kHintGrey{0x98, 0x98, 0x98};

Bytes RedBitmap(Resolution size) {
  BltImage image = *BltImage::Create(size);
  std::fill_n(image.data(), size.width * size.height, kRed);
  return Bytes(std::from_range, *EncodeBmp(image));
}

class PostScreen : public PostFixture {
 protected:
  PostScreen() : PostFixture({.display_modes = {{1024, 768}, {1280, 720}, {1920, 1080}, {640, 480}}}) {}

  // Left, top, width and height of the box around the pixels of that colour.
  std::array<size_t, 4> BoxOf(uefi::BltPixel colour) const {
    size_t left = SIZE_MAX, top = SIZE_MAX, right = 0, bottom = 0;
    const uefi::BltPixel* pixel = machine.display.pixels().data();
    for (size_t y = 0, width = machine.display.width(); y < machine.display.height(); ++y) {
      for (size_t x = 0; x < width; ++x, ++pixel) {
        if (pixel->red != colour.red || pixel->blue != colour.blue) continue;
        left = std::min(left, x), top = std::min(top, y), right = std::max(right, x + 1), bottom = y + 1;
      }
    }
    return right ? std::array{left, top, right - left, bottom - top} : std::array<size_t, 4>{};
  }

  void ReplaceLogo(Bytes file) {
    machine.EditVolume([&](std::vector<tools::VolumeFile>& files) {
      std::ranges::find(files, PostLogoFileGuid, &tools::VolumeFile::name)->sections[0].data = file;
    });
  }
};

TEST_F(PostScreen, ADamagedLogoIsLeftOutAndPostGoesOn) {
  Bytes logo = RedBitmap({100, 100});
  logo.resize(logo.size() / 2);
  ReplaceLogo(logo);
  AddOption(1, "os", Stay);
  PowerOn();
  EXPECT_EQ(BoxOf(kRed)[2], 0u);
  EXPECT_GT(BoxOf(kHintGrey)[2], 300u);
  EXPECT_EQ(Story(), "os;");
}

TEST_F(PostScreen, PicturesArePlacedAndCropped) {
  StartDriver();
  const std::pair<ImagePosition, std::array<size_t, 4>> cases[] = {
      {{Placement::kTopLeft, -20, 5}, {0, 5, 280, 200}},
      {{Placement::kCentre}, {362, 193, 300, 200}},
      {{Placement::kBottomRight, 10, -50}, {714, 618, 300, 150}},
      {{Placement::kCentreLeft, 1024}, {}},
      {{Placement::kTopRight, INTPTR_MIN, INTPTR_MAX}, {}},
  };
  for (const auto& [position, box] : cases) {
    HideBootLogo();
    EXPECT_TRUE(DrawImageAt(RedBitmap({300, 200}), position, SwitchMode::kNever));
    EXPECT_EQ(BoxOf(kRed), box) << int(position.placement);
  }
  EXPECT_TRUE(DrawImageAt(RedBitmap({1200, 700}), {}, SwitchMode::kToFit));
  EXPECT_EQ(machine.display.width(), 1280u);
}

TEST_F(PostScreen, TheNativeModeComesFromTheDisplayAndEvenAThinLogoIsScaled) {
  uefi::EdidActiveProtocol& edid = AnnounceFullHdDisplay();
  ReplaceLogo(RedBitmap({2000, 1}));
  SetQuietBoot(SetupPasswordData::kNativeLogo);
  StartDriver();
  EXPECT_EQ(machine.display.height(), 1080u);
  EXPECT_EQ(BoxOf(kRed), (std::array<size_t, 4>{576, 412, 768, 1}));

  edid = {};
  SetNativeGopMode();
  EXPECT_EQ(machine.display.height(), 768u);
}

TEST_F(PostScreen, APeersMessagesWaitBehindTheLogo) {
  StartDriver();
  const PostManagerProtocol& post = *LocateProtocol<PostManagerProtocol>();
  EXPECT_EQ(post.GetPostState(nullptr, nullptr, nullptr, nullptr), 2u);
  EXPECT_EQ(post.DisplayMessage(u"Memory OK"), Status::kSuccess);
  EXPECT_FALSE(machine.Shows(u"Memory OK"));
  EXPECT_EQ(post.SwitchToPostScreen(), Status::kSuccess);
  EXPECT_EQ(machine.console.Row(4), u"Memory OK");
  EXPECT_EQ(post.SwitchToPostScreen(), Status::kUnsupported);
  EXPECT_EQ(post.DrawStringImage(u"x", 0, 0, Placement::kTopLeft, kRed, {}), Status::kUnsupported);

  EXPECT_EQ(post.SetCursor(100, 0), Status::kUnsupported);
  EXPECT_EQ(post.SetCursor(90, 28), Status::kSuccess);
  EXPECT_EQ(post.SetAttribute(0x1E), Status::kSuccess);
  EXPECT_EQ(post.DisplayMessageEx(u"A0", 2), Status::kUnsupported);
  EXPECT_EQ(post.DisplayMessageEx(u"A0", PostManagerProtocol::kAtCursor), Status::kSuccess);
  EXPECT_TRUE(machine.console.Row(28).ends_with(u" A0"));
  uint8_t attribute = 0;
  EXPECT_EQ(post.GetAttribute(&attribute), Status::kSuccess);
  EXPECT_EQ(machine.console.AttributeAt(90, 28), attribute);
  size_t column = 0, row = 0;
  EXPECT_EQ(post.GetCursor(&column, &row), Status::kSuccess);
  EXPECT_EQ(column, 92u);
}

TEST_F(PostScreen, AProgressBarSetUpBeforeTheLogoGrowsUnderIt) {
  StartDriver();
  EXPECT_EQ(PostManager.AdvanceProgressBar(), Status::kUnsupported);
  EXPECT_EQ(PostManager.InitProgressBar(100, 600, 403, 10, 0), Status::kInvalidParameter);
  EXPECT_EQ(PostManager.InitProgressBar(100, 600, 403, 10, 4), Status::kSuccess);
  EXPECT_EQ(PostManager.AdvanceProgressBar(), Status::kSuccess);
  EXPECT_EQ(machine.display.At(100, 600).red, 0);
  ShowProgressBar();
  EXPECT_EQ(PostManager.AdvanceProgressBar(), Status::kSuccess);
  EXPECT_EQ(machine.display.At(299, 605).red, 0xC0);
  EXPECT_EQ(machine.display.At(300, 605).red, 0);
  EXPECT_EQ(machine.display.At(499, 605).red, 0xC0);
  EXPECT_EQ(machine.display.At(500, 605).red, 0);
}

TEST_F(PostScreen, AnOverrideTakesTheBoxesAndCanOwnTheState) {
  static PostUiOverrideProtocol ui{
      .ShowMessageBox = [](const char16_t*, const char16_t* message, MessageBoxType, uint8_t* button)
                            EFIAPI { return *button = message[0], Status::kSuccess; },
      .GetPostState = [](void*, void*, void*, void*) EFIAPI { return 42u; },
      .Initialize = [](Handle, uefi::SystemTable*) EFIAPI {},
      .ShareState =
          [](SharedState what, uint32_t, void* state, void*) EFIAPI {
            if (what == SharedState::kFlags) static_cast<SharedFlags*>(state)->owns_post_state = 1;
          },
  };
  StartDriver();
  Handle handle = nullptr;
  EXPECT_EQ(InstallProtocol<PostUiOverrideProtocol>(handle, &ui), Status::kSuccess);
  uint8_t button = 0;
  EXPECT_EQ(PostManager.ShowMessageBox(u"t", u"m", MessageBoxType::kOk, &button), Status::kSuccess);
  EXPECT_EQ(button, 'm');
  EXPECT_EQ(PostManager.GetPostState(nullptr, nullptr, nullptr, nullptr), 42u);
}

TEST_F(PostScreen, AnEntryThatCannotWatchTheConsoleLeavesNothingInstalled) {
  machine.StartBoard();
  sim::FailEvery("RegisterProtocolNotify");
  EXPECT_EQ(machine.StartDriver(), Status::kDeviceError);
  for (const Guid& guid : {PostManagerProtocol::kGuid, uefi::FormBrowser2Protocol::kGuid,
                           LogoInvalidateProtocol::kGuid, PostGlueProtocol::kGuid}) {
    EXPECT_TRUE(LocateHandles(guid).empty());
  }
}

}  // namespace
}  // namespace foyer
