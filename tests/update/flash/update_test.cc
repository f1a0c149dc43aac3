// The update utility as a user meets it, with the board's flash driver behind it.
#include "engine/post/post_keys.h"
#include "platform/firmware_files.h"
#include "platform/protocols/flash_update.h"
#include "platform/setup/boot_flow.h"
#include "platform/support/firmware_identity.h"
#include "platform/support/protocol.h"
#include "platform/update_file.h"
#include "tests/frontend/setup_test.h"
#include "tests/sim/faults.h"
#include "tests/sim/firmware_volume.h"
#include "tests/sim/images.h"
#include "tests/sim/paths.h"
#include "tests/sim/runtime_services.h"
#include "tests/sim/update_files.h"
#include "tests/sim/volume.h"
#include "toolkit/widgets/theme.h"
#include "tools/common/tool.h"
#include "tools/update/update_builder.h"
#include "update/flash/capsule.h"

namespace foyer::sim {
namespace {

Bytes Built(const char* name) { return tools::ReadFile(BuildPath(name)); }

Bytes ImageOf(ByteSpan volume) { return tools::BuildUpdateImage(Built("flash_driver.efi"), volume); }

class UpdateTest : public SetupTest {
 protected:
  using SetupTest::SetupTest;

  void OpenUtility() {
    machine.EnterSetup();
    machine.Open(u"Update Firmware");
    machine.Click(u"via Storage");
    machine.Click(u"Next");
  }

  void Read(std::u16string_view file) {
    machine.Click(file);
    EXPECT_SHOWS(u"Do you want to read this file?");
    machine.Click(u"Yes");
  }

  void Dismiss(std::u16string_view message) {
    EXPECT_TRUE(machine.WaitUntil([&] { return machine.Shows(message); })) << machine.DescribeScreen();
    machine.Press(Key::kEnter);
    EXPECT_HIDES(message);
  }

  bool FlashIsUntouched() const { return machine.flash.contents == Built("foyer.fv"); }
  bool FlashIsUpdated() const { return machine.flash.contents == Built("generated/next_version.fv"); }

  const Bytes good = Built("demonstration.cap");
};

class StickTest : public UpdateTest {
 protected:
  StickTest() { stick.Put(u"GOOD.CAP", good); }

  Volume stick{{.bus = Volume::Bus::kUsb}};
};

TEST_F(StickTest, FlashesWithABarThatFillsAndResetsUnanswered) {
  OpenUtility();
  EXPECT_SHOWS(u"Version: 0100");
  Read(u"GOOD.CAP");
  EXPECT_SHOWS(u"Ver. 0101");
  machine.Click(u"No");
  EXPECT_SHOWS(u"Version: 0101");
  EXPECT_TRUE(FlashIsUntouched());

  std::vector<int> bar;
  FaultInjector = [&](std::string_view service) {
    if (service != "WriteBlocks") return Status::kSuccess;
    machine.keyboard.Press(Key::kEscape);  // Must not reach the page.
    bar.push_back(std::ranges::count(machine.display.pixels(), theme::kProgress, [](uefi::BltPixel pixel) {
      return WithAlpha(std::bit_cast<Colour>(pixel), kOpaqueAlpha);
    }));
    EXPECT_SHOWS(u"Foyer Reference Board-ZEVO-0101.CAP");
    EXPECT_HIDES(u"Do you want to leave");
    return Status::kSuccess;
  };
  Read(u"GOOD.CAP");
  machine.Click(u"Yes");
  EXPECT_TRUE(machine.WaitUntil([&] { return machine.Shows(u"System will be reset!"); }));
  EXPECT_TRUE(FlashIsUpdated());
  ASSERT_GT(bar.size(), 10u);
  EXPECT_EQ(std::ranges::adjacent_find(bar, std::greater_equal()), bar.end());

  machine.Wait(4s);
  EXPECT_FALSE(machine.WasReset());
  machine.Wait(1s);
  EXPECT_TRUE(machine.WasReset());
}

// The second of two quick presses comes while the file is read and its driver started.
TEST_F(StickTest, AKeyPressedBeforeTheQuestionWasShownDoesNotAnswerIt) {
  OpenUtility();
  machine.Click(u"GOOD.CAP");
  EXPECT_SHOWS(u"Do you want to read this file?");
  machine.PressDuring("LoadImage", Key::kEnter);
  machine.Press(Key::kEnter);
  EXPECT_SHOWS(u"Do you really want to update BIOS?");
  machine.Wait(10s);
  EXPECT_SHOWS(u"Do you really want to update BIOS?");
  EXPECT_TRUE(FlashIsUntouched());
  EXPECT_FALSE(machine.keyboard.has_key());
  machine.Press(Key::kEnter);
  EXPECT_TRUE(machine.WaitUntil([&] { return machine.WasReset(); })) << machine.DescribeScreen();
  EXPECT_TRUE(FlashIsUpdated());
}

// The second press of a double press comes a moment after the question, on a quick machine: it answers
// nothing.
TEST_F(StickTest, AKeyPressedAsTheQuestionComesUpDoesNotAnswerIt) {
  OpenUtility();
  machine.Click(u"GOOD.CAP");
  EXPECT_SHOWS(u"Do you want to read this file?");
  ASSERT_TRUE(machine.WaitUntil([] { return !BoxIsSettling(); }));
  machine.keyboard.Press(Key::kEnter);
  ASSERT_TRUE(machine.WaitUntil([&] { return machine.Shows(u"Do you really want to update BIOS?"); }));
  machine.keyboard.Press(Key::kEnter);
  EXPECT_TRUE(machine.WaitUntil([&] { return !machine.keyboard.has_key(); }));
  machine.Wait(10s);
  EXPECT_SHOWS(u"Do you really want to update BIOS?");
  EXPECT_TRUE(FlashIsUntouched());
  machine.Press(Key::kEnter);
  EXPECT_TRUE(machine.WaitUntil([&] { return machine.WasReset(); })) << machine.DescribeScreen();
  EXPECT_TRUE(FlashIsUpdated());
}

TEST_F(UpdateTest, SetupShowsTheVersionThatIsInTheChip) {
  machine.flash.contents = Built("generated/next_version.fv");
  machine.EnterSetup();
  machine.OpenTab(u"Main");
  EXPECT_SHOWS(u"0101");
}

// The two cards stand side by side: Tab visits both and the button, the arrows go the way they point.
TEST_F(UpdateTest, TheMethodDialogsKeysReachEveryItem) {
  machine.EnterSetup();
  machine.Open(u"Update Firmware");
  constexpr std::u16string_view kStorage = u"via Storage Devices(s)", kInternet = u"via Internet";
  const struct {
    Key key;
    std::u16string_view focus;
  } steps[] = {
      {Key::kTab, kInternet}, {Key::kTab, u"Next"},     {Key::kTab, kStorage}, {Key::kDown, u"Next"},
      {Key::kUp, kStorage},   {Key::kRight, kInternet}, {Key::kDown, u"Next"}, {Key::kLeft, kInternet},
  };
  ASSERT_EQ(machine.FocusedText(), kStorage);
  for (const auto& [key, focus] : steps) {
    machine.Press(key);
    EXPECT_EQ(machine.FocusedText(), focus) << "after key " << int(key);
  }
}

TEST_F(StickTest, NothingOfAFileWithoutOurSignatureIsLoaded) {
  const Bytes image = ImageOf(Built("foyer.fv"));
  const auto changed = [&](size_t at, uint8_t bits = 1) {
    Bytes file = good;
    file[at] ^= bits;
    return file;
  };
  Bytes longer = good;
  longer.push_back(0);
  Bytes bare_header(good.begin(), good.begin() + sizeof(CapsuleHeader));
  const uint32_t bare_size = bare_header.size();
  std::memcpy(&bare_header[offsetof(CapsuleHeader, file_size)], &bare_size, sizeof bare_size);
  const Bytes files[] = {
      changed(100),
      changed(good.size() - sizeof(UpdateTrailer) - 1),
      changed(good.size() - 1),
      changed(offsetof(CapsuleHeader, image_offset) + 1, 0x10),
      tools::SignUpdate(image, tools::SigningKey::Generate()),
      image,
      Bytes(good.begin(), good.end() - 1),
      longer,
      bare_header,
      SignedByUs(Bytes(8192, 0xFF)),
  };
  OpenUtility();
  LoadedPrograms.clear();
  for (const Bytes& file : files) {
    SCOPED_TRACE(&file - files);
    stick.Put(u"GOOD.CAP", file);
    Read(u"GOOD.CAP");
    Dismiss(u"Selected file is not a UEFI BIOS!");
  }
  EXPECT_TRUE(LoadedPrograms.empty());
  EXPECT_TRUE(FlashIsUntouched());
  EXPECT_EQ(stick.open_files(), 0);
}

TEST_F(StickTest, AnotherBoardsImageIsRefusedByItsDriver) {
  stick.Put(u"OTHER.CAP", AnotherBoardsUpdate(Built("flash_driver.efi")));
  OpenUtility();
  Read(u"OTHER.CAP");
  Dismiss(u"Selected file is not a proper BIOS!");
  EXPECT_TRUE(FlashIsUntouched());
}

TEST_F(StickTest, AFailedFlashIsReportedAndCanBeTriedAgainByKeyboard) {
  OpenUtility();
  FailEvery("FlushBlocks");
  Read(u"GOOD.CAP");
  machine.Click(u"Yes");
  Dismiss(u"The flash chip could not be written");
  EXPECT_HIDES(u"Processing...");
  machine.Wait(6s);
  EXPECT_FALSE(machine.WasReset());

  machine.keyboard.Press(Key::kEnter);
  uefi::InputKey key;
  EXPECT_EQ(System().con_in->ReadKeyStroke(System().con_in, &key), Status::kNotReady)
      << "Standard input is locked";

  FaultInjector = nullptr;
  for (int answer = 0; answer < 4; ++answer) machine.Press(Key::kEnter);
  EXPECT_TRUE(machine.WaitUntil([&] { return machine.WasReset(); })) << machine.DescribeScreen();
  EXPECT_TRUE(FlashIsUpdated());
}

TEST_F(StickTest, BrowsesByKeyboardAndSurvivesAnEmptyFileAndAPulledStick) {
  Volume second({.bus = Volume::Bus::kUsb, .port = 1});
  second.Put(u"A\\empty.cap", {});
  second.Put(u"A\\notes.txt", good);
  OpenUtility();
  for (Key key : {Key::kDown, Key::kEnter, Key::kEnter}) machine.Press(key);
  EXPECT_SHOWS(u"File Path: fs1:\\A\\");
  EXPECT_HIDES(u"notes.txt");
  for (Key key : {Key::kDown, Key::kEnter, Key::kEnter}) machine.Press(key);
  Dismiss(u"Reading failed!");

  second.Remove();
  Read(u"empty.cap");
  Dismiss(u"Reading failed!");
  machine.Click(u"<DIR>");
  Dismiss(u"Reading failed!");
  EXPECT_SHOWS(u"File Path: fs1:\\A\\");

  machine.Press(Key::kEscape);
  machine.Click(u"Yes");
  EXPECT_EQ(machine.FocusedText(), u"Update Firmware");
}

TEST_F(StickTest, TheOpenedDriveStaysMarkedWhileItsFolderHasTheFocus) {
  Volume second({.bus = Volume::Bus::kUsb, .port = 1});
  second.Put(u"A\\notes.txt", good);
  OpenUtility();
  // A drive's row is the label's holder; its ground is the row's look.
  const auto ground = [](std::u16string_view drive) {
    return FindShownText(drive).value().view->GetParent()->GetParent()->GetBackgroundColour();
  };
  const Colour plain = ground(u"fs1:\\ [");
  for (Key key : {Key::kDown, Key::kEnter}) machine.Press(key);
  EXPECT_SHOWS(u"File Path: fs1:\\");
  EXPECT_TRUE(machine.FocusedText().ends_with(u"<DIR>        A")) << "The folder has not got the focus";
  EXPECT_NE(ground(u"fs1:\\ ["), plain) << "The opened drive is not marked";
  EXPECT_EQ(ground(u"fs0:\\ ["), plain);
}

TEST_F(StickTest, WarnsAboutDiskEncryptionWhileATpmIsInUse) {
  machine.StartBoard();
  Bytes setup = machine.Variable(u"Setup");
  setup[std::to_underlying(SetupByte::kTpmEnabled)] = 1;
  setup[std::to_underlying(SetupByte::kTpmAbsent)] = 0;
  machine.SetVariable(kSetupVariable, setup);
  OpenUtility();
  machine.Click(u"GOOD.CAP");
  EXPECT_SHOWS(u"Bitlocker");
  machine.Click(u"No");
  EXPECT_HIDES(u"read this file");
}

TEST_F(UpdateTest, OpensAtStartWhenAskedAndWorksWithoutADrive) {
  machine.SetVariable(kEnterVyUpdateVariable, AsBytes(uint8_t{1}),
                      uefi::kVariableNonVolatile | uefi::kVariableBootService);
  machine.PowerOn();
  ASSERT_TRUE(machine.WaitUntil([&] { return machine.Shows(u"via Internet"); }));
  EXPECT_EQ(machine.Variable(u"EnterVyUpdate"), Bytes{0});
  machine.Click(u"Next");
  machine.Click(u"via Storage");
  EXPECT_SHOWS(u"via Internet");
  machine.Click(u"via Storage");
  EXPECT_HIDES(u"via Internet");
  EXPECT_SHOWS(u"No drive was found");
  machine.Click(u"Exit");
  machine.Click(u"Yes");
  EXPECT_HIDES(u"No drive was found");
  EXPECT_FALSE(machine.WasReset());
}

// An operating system stores it with runtime access too. The request is taken at the start that reads it, so
// neither the next start nor a restart while the utility is up opens the utility again.
TEST_F(UpdateTest, ARequestThatTheOperatingSystemStoredOpensTheUtilityOnce) {
  machine.SetVariable(kEnterVyUpdateVariable, Bytes{kUpdateRequested}, uefi::kVariableDefaultAttributes);
  machine.PowerOn();
  ASSERT_TRUE(machine.WaitUntil([&] { return machine.Shows(u"via Internet"); }));
  const sim::StoredVariable* record = sim::FindVariable(u"EnterVyUpdate");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->value, Bytes{0});
  EXPECT_EQ(record->attributes, kEnterVyUpdateAttributes);
}

class CapsuleBootTest : public UpdateTest {
 protected:
  CapsuleBootTest() : UpdateTest({.boot_mode = uefi::BootMode::kFlashUpdate}) {}
};

TEST_F(CapsuleBootTest, FlashesTheFirstCapsuleThatHoldsAnUpdate) {
  const Bytes foreign(64, 7);
  Bytes wrapped(std::from_range,
                AsBytes(CapsuleHeader{.guid = kUsualWrapperGuid, .header_size = sizeof(CapsuleHeader)}));
  wrapped.append_range(good);
  wrapped.resize(AlignUp(wrapped.size(), 4096));
  const auto hob = [](const Bytes& capsule) {
    return uefi::CapsuleHob{
        {uefi::HobType::kCapsule, sizeof(uefi::CapsuleHob)}, uintptr_t(capsule.data()), capsule.size()};
  };
  struct {
    uefi::HandoffHob handoff{{uefi::HobType::kHandoff, sizeof handoff}, 0, uefi::BootMode::kFlashUpdate};
    uefi::CapsuleHob capsules[2];
    uefi::HobHeader end{uefi::HobType::kEndOfList, sizeof end};
  } list{.capsules = {hob(foreign), hob(wrapped)}};
  EXPECT_EQ(Boot().InstallConfigurationTable(&uefi::kHobListGuid, &list), Status::kSuccess);

  machine.PowerOn();
  EXPECT_TRUE(machine.WaitUntil([&] { return machine.WasReset(); })) << machine.DescribeScreen();
  EXPECT_TRUE(FlashIsUpdated());
}

TEST_F(CapsuleBootTest, SaysSoWhenThereIsNoneAndResetsOnLeaving) {
  machine.PowerOn();
  Dismiss(u"Update failed!");
  machine.Press(Key::kEscape);
  machine.Click(u"Yes");
  EXPECT_TRUE(machine.WasReset());
}

class RecoveryBootTest : public UpdateTest {
 protected:
  RecoveryBootTest() : UpdateTest({.boot_mode = uefi::BootMode::kRecovery}) {}
};

TEST_F(RecoveryBootTest, GoesStraightToTheDrives) {
  Volume stick({.bus = Volume::Bus::kUsb});
  stick.Put(u"GOOD.CAP", good);
  machine.PowerOn();
  ASSERT_TRUE(machine.WaitUntil([&] { return machine.Shows(u"GOOD.CAP"); })) << machine.DescribeScreen();
  Read(u"GOOD.CAP");
  machine.Click(u"Yes");
  EXPECT_TRUE(machine.WaitUntil([&] { return machine.WasReset(); }));
  EXPECT_TRUE(FlashIsUpdated());
}

}  // namespace
}  // namespace foyer::sim
