// What other drivers can add to POST: pictures, a reset, a boot-flow picture and the key poll.
#include "engine/images/bmp_codec.h"
#include "engine/post/boot_logo.h"
#include "engine/post/image_drawing.h"
#include "engine/post/post_manager.h"
#include "platform/firmware_files.h"
#include "platform/protocols/image_draw_peer.h"
#include "platform/protocols/logo_image_provider.h"
#include "platform/protocols/pending_reset.h"
#include "platform/protocols/post_glue.h"
#include "platform/setup/setup_bytes.h"
#include "platform/support/event.h"
#include "tests/engine/post/post_fixture.h"
#include "tests/sim/runtime_services.h"

namespace foyer {
namespace {

// BoxOf() finds a picture by its exact colour, so these must not occur in anything else on the
// screen.
constexpr uefi::BltPixel kRed{.red = 255};
constexpr uefi::BltPixel kBlue{.blue = 255};
constexpr uefi::BltPixel kGreen{.green = 255};
constexpr uefi::BltPixel kHintGrey{0x98, 0x98, 0x98};
constexpr Guid ConInReadyGroupGuid = "1BB13967-8B24-411B-9828-18D285A9CC4D"_guid;

using Box = std::array<size_t, 4>;  // Left, top, width, height.

// Neither the image nor the encoding is checked, so the size must be one that both accept.
Bytes Bitmap(Resolution size, uefi::BltPixel colour) {
  BltImage image = *BltImage::Create(size);
  std::fill_n(image.data(), size.width * size.height, colour);
  return Bytes(std::from_range, *EncodeBmp(image));
}

class PostPeers : public PostFixture {
 protected:
  using PostFixture::PostFixture;

  // Gives the smallest box around all pixels of the colour, so two areas of one colour count as
  // one. The right and bottom edges lie one past the last match: columns 10 to 49 give 50 - 10 =
  // 40. With no match `right` stays 0 and the box is all zeros.
  Box BoxOf(uefi::BltPixel colour) const {
    size_t left = SIZE_MAX, top = SIZE_MAX, right = 0, bottom = 0;
    const uefi::BltPixel* pixel = machine.display.pixels().data();
    for (size_t y = 0, width = machine.display.width(); y < machine.display.height(); ++y) {
      // The pixel pointer moves in the loop header, so the `continue` below cannot leave it
      // behind.
      for (size_t x = 0; x < width; ++x, ++pixel) {
        if (pixel->red != colour.red || pixel->green != colour.green || pixel->blue != colour.blue) continue;
        left = std::min(left, x), top = std::min(top, y), right = std::max(right, x + 1), bottom = y + 1;
      }
    }
    return right ? Box{left, top, right - left, bottom - top} : Box{};
  }

  // Replaces the file of that name; empty data only removes it. The volume has to be edited before
  // the driver starts and looks for its files.
  void PutFile(const Guid& name, Bytes data) {
    machine.EditVolume([&](std::vector<tools::VolumeFile>& files) {
      std::erase_if(files, [&](const tools::VolumeFile& file) { return file.name == name; });
      if (!data.empty())
        files.push_back({name, uefi::FileType::kRaw, {{uefi::SectionType::kRaw, std::move(data)}}});
    });
  }
  void SetCode(const VariableName& variable, BootFlowCode code) {
    machine.SetVariable(variable, AsBytes(code), uefi::kVariableBootService);
  }
};

// Gives its pictures in turn, and fails after the last.
struct PictureProvider : LogoImageProviderProtocol {
  std::vector<std::pair<Bytes, ImagePosition>> pictures;

  PictureProvider() : LogoImageProviderProtocol{Next} {}
  // The caller keeps the cursor, so each new showing of the logo can go through the pictures from
  // the start. The image points into `pictures`, which must not change while it is in use.
  static Status EFIAPI Next(LogoImageProviderProtocol* self, uint32_t* cursor, LogoImage* image) {
    // The cast back holds because the protocol is the base of this type, and only such objects are
    // installed with this function.
    const auto& pictures = static_cast<PictureProvider*>(self)->pictures;
    if (*cursor >= pictures.size()) return Status::kNotFound;
    const auto& [file, position] = pictures[(*cursor)++];
    *image = {file.data(), file.size(), position.placement, position.x, position.y};
    return Status::kSuccess;
  }
};

TEST_F(PostPeers, AProvidersPicturesJoinTheLogoAndADamagedOneCostsTheHint) {
  auto& provider = *new PictureProvider;  // The firmware keeps it.
  provider.pictures = {{Bitmap({40, 30}, kBlue), {Placement::kTopLeft, 10, 20}},
                       {Bitmap({50, 10}, kGreen), {Placement::kBottomRight}}};
  Install<LogoImageProviderProtocol>(provider);
  SetQuietBoot(1);
  StartDriver();
  EXPECT_EQ(BoxOf(kBlue), (Box{10, 20, 40, 30}));
  // On the 1024 x 768 screen the right edge gives 1024 - 50 = 974 and the bottom 768 - 10 = 758.
  EXPECT_EQ(BoxOf(kGreen), (Box{974, 758, 50, 10}));
  EXPECT_GT(BoxOf(kHintGrey)[2], 300u);

  // The old logo goes first, so that nothing of it is left to be mistaken for the new one.
  HideBootLogo();
  Bytes damaged = Bitmap({50, 10}, kGreen);
  // The headers survive the cut and still promise pixels that are no longer there.
  damaged.resize(damaged.size() / 2);
  provider.pictures[1].first = damaged;
  ShowBootLogo();
  EXPECT_EQ(BoxOf(kBlue), (Box{10, 20, 40, 30}));
  EXPECT_EQ(BoxOf(kGreen), Box{});
  // One picture that fails leaves the earlier ones standing but takes the hint away.
  EXPECT_EQ(BoxOf(kHintGrey), Box{});
}

TEST_F(PostPeers, WithoutALogoFileTheFirstPictureMayChangeTheModeAndTheNextMayNot) {
  auto& provider = *new PictureProvider;
  provider.pictures = {{Bitmap({1000, 700}, kBlue), {Placement::kCentre}},
                       {Bitmap({1000, 700}, kGreen), {Placement::kCentre}}};
  Install<LogoImageProviderProtocol>(provider);
  // Without the logo file the provider's first picture takes the place of the logo, and with it
  // the right to set the mode.
  PutFile(PostLogoFileGuid, {});
  SetQuietBoot(1);
  StartDriver();
  EXPECT_EQ(machine.display.width(), 1024u);
  EXPECT_NE(BoxOf(kGreen), Box{});

  // The green picture now comes first and fits. The blue one is 2000 wide, does not fit into 1024
  // and may not ask for another mode, so it is not drawn.
  provider.pictures = {{Bitmap({1000, 700}, kGreen), {Placement::kCentre}},
                       {Bitmap({2000, 700}, kBlue), {Placement::kCentre}}};
  HideBootLogo();
  ShowBootLogo();
  EXPECT_EQ(machine.display.width(), 1024u) << "only the first picture may switch the mode";
  EXPECT_EQ(BoxOf(kBlue), Box{});
}

class UltraHighResolution : public PostPeers {
 protected:
  // The display offers this one mode, so the resolution is settled before the driver starts.
  UltraHighResolution() : PostPeers({.display_modes = {{3840, 2160}}}) {}
};

class FullHd : public PostPeers {
 protected:
  FullHd() : PostPeers({.display_modes = {{1920, 1080}}}) {}
};

TEST_F(UltraHighResolution, TheHintIsAPictureThere) {
  PutFile(SetupHintFileGuid, Bitmap({600, 40}, kBlue));
  SetQuietBoot(1);
  StartDriver();
  // Centred, (3840 - 600) / 2 = 1620, and at the bottom edge, 2160 - 40 = 2120.
  EXPECT_EQ(BoxOf(kBlue), (Box{1620, 2120, 600, 40}));
  EXPECT_EQ(BoxOf(kHintGrey), Box{});
}

TEST_F(FullHd, TheHintIsTextBelowThat) {
  // The same file is in the volume, so only the lower resolution can be the reason for the text.
  PutFile(SetupHintFileGuid, Bitmap({600, 40}, kBlue));
  SetQuietBoot(1);
  StartDriver();
  EXPECT_EQ(BoxOf(kBlue), Box{});
  EXPECT_GT(BoxOf(kHintGrey)[2], 300u);
}

TEST_F(UltraHighResolution, TheHintPictureFollowsTheSetting) {
  PutFile(SetupHintFileGuid, Bitmap({600, 40}, kBlue));
  // The board creates the variable that is changed here, and the driver has to start after the
  // change to see it.
  machine.StartBoard();
  Bytes setup = machine.Variable(u"Setup");
  ASSERT_GT(setup.size(), std::to_underlying(SetupByte::kShowSetupHint));
  setup[std::to_underlying(SetupByte::kShowSetupHint)] = 0;
  machine.SetVariable(kSetupVariable, setup);
  SetQuietBoot(1);
  StartDriver();
  EXPECT_EQ(BoxOf(kBlue), Box{});
}

TEST_F(PostPeers, ADriverMayAskForAResetOnceTheLogoIsUp) {
  static PendingResetProtocol reset{.requested = 1, .reset_type = uint8_t(uefi::ResetType::kWarm)};
  Install(reset);
  AddOption(1, "os", Stay);
  SetQuietBoot(1);
  PowerOn();
  EXPECT_TRUE(machine.WasReset());
  EXPECT_EQ(sim::ResetRequest, uefi::ResetType::kWarm);
  // The request is taken back as it is carried out; left standing, it would ask for a reset again.
  EXPECT_EQ(reset.requested, 0);
  EXPECT_EQ(story, "");
}

TEST_F(PostPeers, AResetThatNobodyAskedForDoesNotHappen) {
  // The type is filled in, so it must be the request alone that decides.
  static PendingResetProtocol reset{.requested = 0, .reset_type = uint8_t(uefi::ResetType::kCold)};
  Install(reset);
  AddOption(1, "os", Stay);
  SetQuietBoot(1);
  PowerOn();
  EXPECT_EQ(Story(), "os;");
  EXPECT_FALSE(machine.WasReset());
}

// Shows a picture when asked, then reports what it was told to say.
struct PicturePeer : ImageDrawPeerProtocol {
  Bytes picture = Bitmap({30, 20}, kRed);
  Status verdict = Status::kSuccess;
  int runs = 0;

  PicturePeer() : ImageDrawPeerProtocol{RunPeer, GetPicture} {}
  static Status EFIAPI RunPeer(ImageDrawPeerProtocol* self) {
    auto* peer = static_cast<PicturePeer*>(self);
    ++peer->runs;
    return peer->verdict;
  }
  // Only a pointer is handed over and no length, so the size of the picture can come only from the
  // bitmap's own header.
  static Status EFIAPI GetPicture(ImageDrawPeerProtocol* self, size_t* x, size_t* y, const uint8_t** file) {
    *x = 100, *y = 50, *file = static_cast<PicturePeer*>(self)->picture.data();
    return Status::kSuccess;
  }
};

TEST_F(PostPeers, ABootFlowCodeLetsAPeerShowItsPictureAndTheBootGoesOn) {
  auto& peer = *new PicturePeer;
  Install<ImageDrawPeerProtocol>(peer);
  SetCode(kBootFlowVariable, BootFlowCode::kPeerImage);
  AddOption(1, "os", Stay);
  PowerOn();
  // The peer runs once, and its success lets the ordinary boot follow.
  EXPECT_EQ(peer.runs, 1);
  EXPECT_EQ(BoxOf(kRed), (Box{100, 50, 30, 20}));
  EXPECT_EQ(Story(), "os;");
}

TEST_F(PostPeers, APeerThatRefusesHoldsTheMachineInSetup) {
  auto& peer = *new PicturePeer;
  peer.verdict = Status::kUnsupported;
  peer.picture = {'N', 'o'};  // Not a bitmap: nothing is drawn, and the peer still runs.
  Install<ImageDrawPeerProtocol>(peer);
  SetCode(kBootFlowVariable, BootFlowCode::kPeerImage);
  AddOption(1, "os", Stay);
  int visits = 0;
  // The first visit returns, which makes the flow open setup again, and the second stays to end
  // the test.
  in_setup = [&] { return ++visits < 2 ? Status::kSuccess : Stay(); };
  PowerOn();
  EXPECT_EQ(Story(), "") << "the wait is endless";
  machine.Press(Key::kDelete);
  EXPECT_EQ(story, "setup;setup;") << "setup opens again after it was left";
  EXPECT_EQ(peer.runs, 1);
}

TEST_F(PostPeers, TheTpmsCodeGoesBeforeTheStoredOne) {
  auto& peer = *new PicturePeer;
  Install<ImageDrawPeerProtocol>(peer);
  SetCode(kBootFlowVariable, BootFlowCode::kBootWithoutSetup);
  // Both codes are stored, and each would lead to a different end, so the story tells which one
  // was followed.
  SetCode(kTpmBootFlowVariable, BootFlowCode::kPeerImage);
  PowerOn();
  // The peer is content, so the flow goes on as usual and, with no options, ends in setup.
  EXPECT_EQ(Story(), "setup;") << "the stored code would hold at \"No option to boot to.\"";
  EXPECT_FALSE(machine.Shows(u"No option to boot to."));
  EXPECT_EQ(peer.runs, 1);
}

TEST_F(PostPeers, ABootFlowPictureWithoutItsPeerIsNoObstacle) {
  // No peer is installed for the code, and the flow must not wait for one.
  SetCode(kBootFlowVariable, BootFlowCode::kPeerImage);
  AddOption(1, "os", Stay);
  PowerOn();
  EXPECT_EQ(Story(), "os;");
}

TEST_F(PostPeers, ASlowDriverCanPollTheHotKeysAfterStoppingTheTimer) {
  SetQuietBoot(0);
  StartDriver();
  auto* glue = LocateProtocol<PostGlueProtocol>();
  ASSERT_NE(glue, nullptr);
  // Both start with values that are wrong for the answer, so the checks show that the poll writes
  // them even when there is no key.
  bool setup = true;
  BootFlowCode code = BootFlowCode::kFastBoot;
  EXPECT_EQ(glue->PollPostKeys(&setup, &code), Status::kNotReady);
  EXPECT_FALSE(setup);
  EXPECT_EQ(code, BootFlowCode::kNormal);

  // From here on only the direct calls read the keyboard, which is why the key is still there
  // after two seconds.
  glue->StopPostTimer();
  machine.keyboard.Press(Key::kF8);
  machine.Wait(2s);
  EXPECT_TRUE(machine.keyboard.has_key()) << "nothing polls any more";
  EXPECT_EQ(glue->PollPostKeys(&setup, &code), Status::kSuccess);
  EXPECT_FALSE(setup);
  EXPECT_EQ(code, BootFlowCode::kBootMenu);
  EXPECT_TRUE(machine.Shows(u"Entering Boot Menu..."));

  // Asked again after the first request was dealt with, the menu is not announced twice.
  CurrentBootFlow = BootFlowCode::kNormal;
  machine.keyboard.Press(Key::kF8);
  EXPECT_EQ(glue->PollPostKeys(&setup, &code), Status::kSuccess);
  EXPECT_EQ(code, BootFlowCode::kBootMenu);
  size_t announced = 0;
  // Adds one for each row that holds the words, so a second announcement further down would be
  // counted.
  for (size_t row = 0; row < 31; ++row) announced += machine.console.Row(row).contains(u"Entering Boot Menu");
  EXPECT_EQ(announced, 1u);
}

TEST_F(PostPeers, DriversHearOfTheKeyboardOnceTheLogoIsUp) {
  int heard = 0;
  // The listener must exist before the driver starts, as an earlier signal would not reach it. The
  // event is kept in a variable to stay open for the whole test.
  Event listener = *Event::OnGroup(ConInReadyGroupGuid, [&] { ++heard; });
  SetQuietBoot(1);
  StartDriver();
  EXPECT_GE(heard, 1);
}

// The board picks the larger mode, so the smaller one is chosen after it.
using SmallConsole = PostPeers;

TEST_F(SmallConsole, TheTextScreenNarrowsToTheConsolesModeAndMessagesStayInside) {
  SetQuietBoot(0);
  machine.StartBoard();
  uefi::SimpleTextOutputProtocol& console = *System().con_out;
  // The order matters: the board sets its own mode first, and the driver then takes the size from
  // the mode it finds.
  ASSERT_EQ(console.SetMode(&console, std::to_underlying(sim::TextConsole::Mode::k80x25)), Status::kSuccess);
  StartDriver();
  EXPECT_EQ(TextColumns, 80u);
  EXPECT_EQ(TextRows, 25u);
  // Longer than the 80 columns, so the message cannot stand in one row: at least 70 of its letters
  // must appear together, and never 81.
  const std::u16string long_message(120, u'm');
  EXPECT_EQ(PostManager.DisplayMessage(long_message.c_str()), Status::kSuccess);
  EXPECT_TRUE(machine.Shows(std::u16string(70, u'm')));
  EXPECT_FALSE(machine.Shows(std::u16string(81, u'm')));
}

}  // namespace
}  // namespace foyer
