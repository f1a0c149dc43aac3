// The graphical setup on real firmware, worked as a user would.
#include <gtest/gtest.h>

#include <algorithm>
#include <format>
#include <thread>

#include "board/forms/settings.h"
#include "board/forms/variable_list.h"
#include "frontend/features/change_log.h"
#include "platform/setup/boot_variables.h"
#include "platform/support/bmp_format.h"
#include "platform/support/byte_writer.h"
#include "platform/support/load_option.h"
#include "platform/support/text.h"
#include "platform/uefi/signature_list.h"
#include "tests/machine/setup_user.h"
#include "toolkit/widgets/theme.h"
#include "tools/common/tool.h"
#include "zlib.h"

namespace foyer::machine {
namespace {

// Places on the English screen.
constexpr int kTabY = 100;
constexpr int kMainTabX = 154;
constexpr int kAdvancedTabX = 306;
constexpr int kBootTabX = 467;
constexpr int kToolsTabX = 529;
constexpr int kExitTabX = 588;
constexpr int kFieldX = 680;
constexpr int RowY(int row) { return 148 + 40 * row; }
constexpr int kLastModifiedX = 718;
constexpr int kFooterY = 738;
// Inside the Asset Tag's box on the Main page, where its text stands.
constexpr Area kAssetTagText{562, 476, 236, 14};
// Where the band of the focus begins on Secure Boot, the fourth row of Main > Security.
constexpr int kSecureBootRowTop = 316;
// On Exit, where the Ok of its question comes.
constexpr int kLoadDefaultsY = 418;
// Where the Ok or the Yes of a question comes, on the left.
constexpr int kPrimaryButtonX = 560;
// The rows of the files on the Settings Profiles page; the seventh lies where the Yes of its question comes.
constexpr int kFirstProfileY = 245;
constexpr int kProfileRowHeight = 27;
constexpr int kProfileUnderYes = 6;
// The field of System Language on the Main page, whose list opens upward and over it.
constexpr int kLanguageFieldY = 363;
// The last row of Exit, which asks before it leaves for the Start page.
constexpr int kStartPageRowY = 583;
// The Start page's tiles, the first of which is Setup.
constexpr Area kStartTiles{90, 300, 844, 140};
constexpr int kSetupTileX = 168;
// The title and the text of a question; its buttons change as the pointer passes over them.
constexpr Area kDialogText{228, 282, 568, 100};
// The list of a dialog with one line, as Save & reset and Last Modified are.
constexpr Area kDialogList{214, 351, 596, 58};

class GraphicalSetup : public testing::Test {
 protected:
  void Enter() {
    qemu.Start();
    user.EnterSetup();
  }

  void ClickTab(int x) {
    user.Click(x, kTabY);
    user.WaitForRows();
  }

  // Setup then resets the machine.
  void SaveByKeyboard() {
    user.Press({"f10", "ret"});
    user.EnterSetup();
  }

  template <class Settings>
  Settings Stored(const VariableName& variable) const {
    return ReadAt<Settings>(qemu.nvram().Get(variable).value_or(Bytes())).value_or({});
  }
  uint8_t StoredBaseClock() const {
    return Stored<board::TuningSettings>(kOcSettingsVariable).base_clock_mhz;
  }

  bool Logged(std::u16string_view line) const {
    const Bytes log = qemu.nvram().Get(kBiosEventLogVariable).value_or(Bytes());
    return !std::ranges::search(log, ElementBytes(line)).empty();
  }

  // Switches the machine off, checks the stick and copies its files out.
  std::filesystem::path ReadStick() {
    qemu.Stop();
    const std::filesystem::path image = qemu.state() / "usb.img", folder = qemu.state() / "stick";
    EXPECT_TRUE(machine::Run({"/sbin/fsck.fat", "-n", image}));
    std::filesystem::create_directory(folder);
    EXPECT_TRUE(machine::Run({"mcopy", "-s", "-i", image, "::*", folder}));
    return folder;
  }

  // Damaged ones, so that a Yes that answers the question of the last shows an error. That row lies where the
  // Yes comes.
  void PutProfilesOnTheStick() {
    const std::filesystem::path file = qemu.state() / "damaged.CMO";
    tools::WriteFile(file, Bytes(64, 1));
    for (int copy = 0; copy < kProfileUnderYes + 1; ++copy)
      qemu.CopyToUsbDrive(file, std::format("DAMAGED{}.CMO", copy));
  }

  // The rows whose box puts its Ok or Yes where the row was: a profile's row under the Yes, then Load
  // Defaults, which would undo manual tuning. For each, `presses` gets its height and the box as one click
  // leaves it, and leaves the box closed; the save at the end shows that neither box was answered.
  void OnEachRowThatAsksWhereItWas(const std::function<void(int y, const Screen& asked)>& presses) {
    const auto on_row = [&](int y) {
      user.Click(kPrimaryButtonX, y);
      const Screen asked = qemu.Screenshot();
      user.Press({"esc"});
      presses(y, asked);
    };
    PutProfilesOnTheStick();
    Enter();
    user.Press({"right", "ret", "down", "ret"});  // Manual tuning.
    ClickTab(kToolsTabX);
    user.Press({"down", "ret"});
    on_row(kFirstProfileY + kProfileUnderYes * kProfileRowHeight);
    user.Press({"esc", "ret"});
    ClickTab(kExitTabX);
    on_row(kLoadDefaultsY);
    SaveByKeyboard();
    EXPECT_TRUE(Stored<board::TuningSettings>(kOcSettingsVariable).manual_tuning);
  }

  Qemu qemu;
  SetupUser user{qemu};
};

TEST_F(GraphicalSetup, ByKeyboardASettingIsSavedKeptAndPutBackToItsDefault) {
  Enter();
  EXPECT_EQ(qemu.Screenshot().width(), 1024);
  EXPECT_EQ(qemu.Screenshot().height(), 768);
  user.Press({"right", "ret", "down", "ret", "down"});  // Manual tuning brings out the base clock.
  user.Type("110");
  SaveByKeyboard();
  EXPECT_EQ(StoredBaseClock(), 110);
  EXPECT_TRUE(Logged(u"Clock Tuning [Auto]->[Manual]"));
  EXPECT_TRUE(Logged(u"Base Clock (MHz) [100]->[110]"));

  user.Press({"f5", "ret", "esc", "ret"});  // The defaults, and out without saving.
  qemu.Reset();
  user.EnterSetup();
  EXPECT_EQ(StoredBaseClock(), 110);

  user.Press({"f5", "ret"});
  SaveByKeyboard();
  EXPECT_EQ(StoredBaseClock(), 100);
}

TEST_F(GraphicalSetup, ByPointerASettingIsSavedAndListedAsLastModified) {
  Enter();
  ClickTab(kAdvancedTabX);
  user.Click(kFieldX, RowY(1));
  user.Click(kFieldX, RowY(1) + 34);
  ClickTab(kExitTabX);
  user.Click(kFieldX, RowY(1));
  user.ClickOk();
  user.EnterSetup();
  EXPECT_FALSE(Stored<board::PlatformSettings>(board::kPlatformSettingsVariable).iommu);
  EXPECT_TRUE(Logged(u"IOMMU [Enabled]->[Disabled]"));
  user.Click(kLastModifiedX, kFooterY);
  EXPECT_TRUE(qemu.WaitForScreen("the last changes", SetupUser::ShowsDialog));
}

// Double clicks on rows whose box puts its Ok or Yes where the row was. The second press comes 100 ms after
// the first is let go, about when the box is drawn: a moment before or after it. The box stays as a single
// click leaves it.
TEST_F(GraphicalSetup, ADoubleClickAnswersNothingThatItOpened) {
  constexpr auto kPause = 100ms;
  OnEachRowThatAsksWhereItWas([&](int y, const Screen& asked) {
    for (const auto gap : {150ms, 300ms, 450ms}) {
      qemu.DoubleClick(kPrimaryButtonX, y, gap - kPause, kPause);
      std::this_thread::sleep_for(1s);
      EXPECT_TRUE(SameIn(qemu.Screenshot(), asked, kDialogText)) << gap;
      user.Press({"esc"});
    }
  });
}

// Quick hands, each press 40 ms and 0.12 s after the one before: a triple and a quadruple click, and a click
// followed by a press that is held. The first press brings up a box or a list under the pointer, and the
// presses after it answer nothing there: the box stays as a single click leaves it.
TEST_F(GraphicalSetup, ATripleClickAnswersNothingThatItsFirstPressOpened) {
  constexpr auto kPause = 120ms - Qemu::kQuickHold;
  constexpr auto kQuick = Qemu::kQuickHold;
  const std::pair<const char*, std::vector<std::chrono::milliseconds>> series[] = {
      {"a triple click", {kQuick, kQuick, kQuick}},
      {"a quadruple click", {kQuick, kQuick, kQuick, kQuick}},
      {"a click then a held press", {kQuick, 700ms}},
  };
  const auto stays = [&](int x, int y, const std::function<bool(const Screen&)>& as_opened) {
    for (const auto& [name, holds] : series) {
      qemu.PressInTurn(x, y, holds, kPause);
      std::this_thread::sleep_for(1s);
      EXPECT_TRUE(as_opened(qemu.Screenshot())) << name << " at " << x << ", " << y;
      user.Press({"esc"});
    }
  };
  OnEachRowThatAsksWhereItWas([&](int y, const Screen& asked) {
    stays(kPrimaryButtonX, y, [&](const Screen& screen) { return SameIn(screen, asked, kDialogText); });
  });
  stays(kFieldX, kLanguageFieldY, SetupUser::ShowsLanguageList);
  EXPECT_EQ(AsciiIn(qemu.nvram().Get(kPlatformLangVariable).value_or(Bytes())), "en-US");
}

// The second press comes 100 ms after the first is let go, about when the list is drawn. The list stays as a
// single click leaves it, with English chosen.
TEST_F(GraphicalSetup, ADoubleClickOnAFieldPicksNothingInTheListThatItOpened) {
  constexpr auto kPause = 100ms;
  Enter();
  for (const auto gap : {150ms, 300ms, 450ms}) {
    qemu.DoubleClick(kFieldX, kLanguageFieldY, gap - kPause, kPause);
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(SetupUser::ShowsLanguageList(qemu.Screenshot())) << gap;
    user.Press({"esc"});
  }
  // Once it has been seen, a click picks. The pointer moves between the two, which the screen shows.
  user.Click(kFieldX - 40, kLanguageFieldY);
  user.Click(kFieldX, kLanguageFieldY);
  EXPECT_FALSE(SetupUser::ShowsLanguageList(qemu.Screenshot()));
}

// The Start page comes in place of the question of "Go to the Start Page", whose Ok lies over a tile. The
// second Enter of a double press, or the second press of a double click on the Ok, was meant for the
// question.
TEST_F(GraphicalSetup, TheStartPageTakesNothingMeantForTheQuestionBeforeIt) {
  constexpr auto kPause = 100ms;
  const auto ask = [&] {
    ClickTab(kExitTabX);
    user.Click(kFieldX, kStartPageRowY);
  };
  const auto start_page = [&](const std::function<void()>& answer) {
    ask();
    answer();
    std::this_thread::sleep_for(1s);
    return qemu.Screenshot();
  };
  const auto back_into_setup = [&] {
    user.Click(kSetupTileX, kStartTiles.top + kStartTiles.height / 2);
    user.WaitForRows();
  };
  Enter();
  const Screen by_key = start_page([&] { user.Press({"ret"}); });
  back_into_setup();
  for (const auto pace : {50ms, 100ms, 150ms}) {
    const bool came =
        SameIn(start_page([&] { qemu.PressAtPace({"ret", "ret"}, pace); }), by_key, kStartTiles);
    EXPECT_TRUE(came) << "with keys " << pace << " apart";
    if (came) back_into_setup();
  }

  int ok_y = -1;
  const Screen by_click = start_page([&] {
    ok_y = SetupUser::FocusedButtonTop(qemu.Screenshot()) + theme::kButtonHeight / 2;
    qemu.Click(kPrimaryButtonX, ok_y);
  });
  back_into_setup();
  for (const auto gap : {150ms, 300ms, 450ms}) {
    const bool came =
        SameIn(start_page([&] { qemu.DoubleClick(kPrimaryButtonX, ok_y, gap - kPause, kPause); }), by_click,
               kStartTiles);
    EXPECT_TRUE(came) << gap;
    if (came) back_into_setup();
  }
}

TEST_F(GraphicalSetup, ABootOptionSwitchedOffIsListedAndStoredAsInactive) {
  Enter();
  ClickTab(kBootTabX);
  user.Press({"ret", "end", "ret"});  // Boot Option #1, Disabled.
  SaveByKeyboard();
  EXPECT_TRUE(Logged(u"Boot Option #1 [UEFI OS"));
  EXPECT_TRUE(Logged(u"]->[Disabled]"));
  size_t disks = 0;
  for (const uint16_t number : ReadArray<uint16_t>(qemu.nvram().Get(kBootOrderVariable).value_or(Bytes()))) {
    const std::u16string name = OptionVariableName(OptionKind::kBoot, number);
    const Result<LoadOption> option =
        LoadOption::Parse(qemu.nvram().Get(GlobalVariable(name.c_str())).value_or(Bytes()));
    if (!option || !option->description().starts_with(u"UEFI OS")) continue;
    EXPECT_FALSE(option->active());
    ++disks;
  }
  EXPECT_EQ(disks, 1u);
}

// The platform's own drivers keep values that their questions do not take, as for an unconfigured network
// attempt: they are no change.
TEST_F(GraphicalSetup, ANewMachineHasNothingToSave) {
  Enter();
  SaveByKeyboard();
  EXPECT_FALSE(qemu.nvram().Get(kBiosEventLogVariable));
}

// The platform's network and secure-boot drivers drop a routed configuration that their own forms did not
// commit: loading defaults leaves their values alone, and the list stays that of a new machine.
TEST_F(GraphicalSetup, DefaultsListNothingThatThePlatformsDriversWouldDrop) {
  Enter();
  user.Press({"f10"});
  const int unchanged = SetupUser::FocusedButtonTop(qemu.Screenshot());
  user.Press({"esc", "f5", "ret", "f10"});
  EXPECT_NE(unchanged, -1);
  EXPECT_EQ(SetupUser::FocusedButtonTop(qemu.Screenshot()), unchanged);
}

TEST_F(GraphicalSetup, ErasedSettingsAreListedAndSavedAsTheirDefaults) {
  for (const auto& [variable, size] : {std::pair{kOcSettingsVariable, sizeof(board::TuningSettings)},
                                       {board::kPlatformSettingsVariable, sizeof(board::PlatformSettings)},
                                       {kFanSettingsVariable, sizeof(FanSettings)}})
    qemu.nvram().Set(variable, Bytes(size, 0xFF));
  Enter();
  SaveByKeyboard();
  EXPECT_EQ(qemu.nvram().Get(kOcSettingsVariable), Bytes(std::from_range, AsBytes(board::kTuning)));
  EXPECT_TRUE(Logged(u"Sustained Power Limit (W) [65535]->[65]"));
  EXPECT_TRUE(Logged(u"Primary Display [255]->[Auto]"));
  EXPECT_EQ(Stored<FanSettings>(kFanSettingsVariable).cpu.upper_temperature,
            board::kFans.cpu.upper_temperature);
}

// The lower half alone reads the same before and after.
TEST_F(GraphicalSetup, AWideNumberIsListedWhole) {
  board::PlatformSettings platform = board::kPlatform;
  platform.high_window_base |= 0xFFFF'FFFF'0000'0000;
  qemu.nvram().Set(board::kPlatformSettingsVariable, AsBytes(platform));
  Enter();
  SaveByKeyboard();
  EXPECT_EQ(Stored<board::PlatformSettings>(board::kPlatformSettingsVariable).high_window_base,
            board::kPlatform.high_window_base);
  EXPECT_TRUE(Logged(u"First High Address [ffffffff00000000]->[1000000000]"));
}

TEST_F(GraphicalSetup, AnErasedChangeLogIsShownAsNoneAndASaveLeavesNone) {
  qemu.nvram().Set(kBiosEventLogVariable, Bytes(120, 0xFF));
  Enter();
  user.Click(kLastModifiedX, kFooterY);
  const Screen last_modified = qemu.Screenshot();
  user.Press({"esc", "f10"});
  // Both lists say that nothing has changed.
  EXPECT_TRUE(SameIn(last_modified, qemu.Screenshot(), kDialogList));
  user.Press({"ret"});
  user.EnterSetup();
  EXPECT_FALSE(qemu.nvram().Get(kBiosEventLogVariable));
}

TEST_F(GraphicalSetup, ALanguageThatThePlatformDoesNotKnowSurvivesARestart) {
  const auto language = [&] { return AsciiIn(qemu.nvram().Get(kPlatformLangVariable).value_or(Bytes())); };
  Enter();
  user.Press({"ret", "end", "ret"});
  ASSERT_TRUE(qemu.WaitUntil("Korean", [&] { return language() == "ko-KR"; }));
  qemu.Reset();
  ASSERT_TRUE(qemu.WaitForPost());
  EXPECT_EQ(language(), "ko-KR");
}

TEST_F(GraphicalSetup, AnEditInAnotherDriversFormHolds) {
  constexpr VariableName kVlansOfTheCard{u"525400123456", "9E23D768-D2F3-4366-9FC3-3A7ABA864374"_guid};
  Enter();
  ClickTab(kAdvancedTabX);
  user.Press({"end", "up", "up", "up", "ret", "down", "ret", "down"});  // VLAN Configuration, to its VLAN ID.
  user.Type("42");
  user.Press({"down", "down", "ret"});
  EXPECT_TRUE(qemu.WaitUntil("the VLAN", [&] { return Stored<uint16_t>(kVlansOfTheCard) == 42; }));
}

TEST_F(GraphicalSetup, SendFormShowsAPeersFormAndReturns) {
  qemu.CopyToUsbDrive(FirmwareFile("send_form.efi"), "EFI/BOOT/BOOTX64.EFI");
  const DevicePath any_usb_device = DevicePath().Append(uefi::UsbClassNode{0xFFFF, 0xFFFF, 0xFF, 0xFF, 0xFF});
  qemu.nvram().Set(GlobalVariable(u"Boot0010"),
                   LoadOption::Make(LoadOption::kActive, u"Peer", any_usb_device).Serialize());
  qemu.nvram().Set(kBootNextVariable, AsBytes(uint16_t{0x10}));
  qemu.Start();
  user.WaitForRows();
  user.Press({"esc", "ret"});
  EXPECT_TRUE(qemu.WaitForSerial("SendForm gave 0"));
}

// The rows of the keys on Main > Security > Secure Boot, and what their values show.
class SecureBootPage : public GraphicalSetup {
 protected:
  enum Key { kPlatformKey, kKeyExchangeKeys, kAllowedSignatures, kForbiddenSignatures };

  // "Custom" has fewer letters than "Not Installed".
  std::vector<int> TextOfValues() {
    const Screen screen = qemu.Screenshot();
    std::vector<int> pixels;
    for (int row = kPlatformKey; row <= kForbiddenSignatures; ++row) {
      const Area value{560, 316 + 40 * row, 200, 22};
      pixels.push_back(value.width * value.height - screen.Count(value, screen.At(value.left, value.top)));
    }
    return pixels;
  }
};

TEST_F(SecureBootPage, ShowsTheKeysAtTheFirstStartAndAfterAProgramFromSetupEnrolledOne) {
  ByteWriter digest;  // Its owner and the digest.
  digest.Write(
      uefi::SignatureListHeader{uefi::kCertSha256Guid, sizeof(uefi::SignatureListHeader) + 48, 0, 48});
  digest.Append(Bytes(48, 1));
  qemu.nvram().Set({u"db", uefi::kImageSecurityDatabaseGuid}, digest.bytes(),
                   uefi::kVariableDefaultAttributes | uefi::kVariableTimeBasedAuthenticated);
  qemu.CopyToUsbDrive(FirmwareFile("boot_probe.efi"), "EFI/BOOT/BOOTX64.EFI");
  const DevicePath any_usb_device = DevicePath().Append(uefi::UsbClassNode{0xFFFF, 0xFFFF, 0xFF, 0xFF, 0xFF});
  qemu.nvram().Set(GlobalVariable(u"Boot0005"),
                   LoadOption::Make(LoadOption::kActive, u"Enrol", any_usb_device,
                                    Bytes(std::from_range, ElementBytes(std::u16string_view(u"enrol"))))
                       .Serialize());
  qemu.nvram().Set(kBootOrderVariable, AsBytes(uint16_t{5}));

  Enter();
  // Security is the fifth row from the focus, and Secure Boot the fourth in it.
  user.Press({"down", "down", "down", "down", "ret", "down", "down", "down", "down", "ret"});
  std::vector<int> text = TextOfValues();
  EXPECT_LT(text[kAllowedSignatures], text[kPlatformKey]);
  EXPECT_EQ(text[kKeyExchangeKeys], text[kPlatformKey]);
  EXPECT_EQ(text[kForbiddenSignatures], text[kPlatformKey]);

  // Boot Now lists the option first, then the board's for the stick and the disk.
  ClickTab(kBootTabX);
  user.Press({"end", "up", "up"});
  qemu.Press("ret");  // The screen comes back as it was.
  ASSERT_TRUE(qemu.WaitForSerial("probe: enrolled: EFI_SUCCESS"));
  user.WaitForRows();
  ClickTab(kMainTabX);  // It shows the page that it showed.
  text = TextOfValues();
  EXPECT_EQ(text[kForbiddenSignatures], text[kAllowedSignatures]);
  EXPECT_LT(text[kForbiddenSignatures], text[kPlatformKey]);
}

// Where the band of the focused row begins, or -1.
int FocusTop(const Screen& screen) {
  for (int y = 128; y < 708; ++y) {
    if (screen.At(6, y) == (theme::kAccentTint & 0xFFFFFF)) return y;
  }
  return -1;
}

// "IDESecDev" as an operating system can store it: non-volatile and with runtime access, or even such that
// only a signed write changes it.
struct StoredDriveRecord {
  const char* name;
  Bytes value;
  uint32_t attributes = uefi::kVariableDefaultAttributes;

  friend void PrintTo(const StoredDriveRecord& record, std::ostream* out) { *out << record.name; }
};

Bytes DriveCount(uint16_t count) {
  return Bytes(std::from_range, AsBytes(DriveSecurityData{.drive_count = count}));
}

class StoredDriveTable : public GraphicalSetup, public testing::WithParamInterface<StoredDriveRecord> {};

TEST_P(StoredDriveTable, ListsOnlyTheDrivesThatAreThere) {
  const auto& [name, value, attributes] = GetParam();
  qemu.nvram().Set(kIdeSecDevVariable, value, attributes);
  Enter();
  user.Press({"down", "down", "down", "down", "ret", "end"});  // Main > Security, its last row.
  // QEMU has no drive with a password, so that row is Secure Boot's.
  EXPECT_EQ(FocusTop(qemu.Screenshot()), kSecureBootRowTop);
  // This boot's own is for boot services alone. The firmware cannot remove a signed one.
  EXPECT_EQ(qemu.nvram().Get(kIdeSecDevVariable).has_value(),
            bool(attributes & uefi::kVariableTimeBasedAuthenticated));
}

INSTANTIATE_TEST_SUITE_P(, StoredDriveTable,
                         testing::Values(StoredDriveRecord{"ThreeDrives", DriveCount(3)},
                                         StoredDriveRecord{"TheLargestCount", DriveCount(0xFFFF)},
                                         StoredDriveRecord{"Erased", Bytes(sizeof(DriveSecurityData), 0xFF)},
                                         StoredDriveRecord{"Signed", DriveCount(0xFFFF),
                                                           uefi::kVariableDefaultAttributes |
                                                               uefi::kVariableTimeBasedAuthenticated}),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts that this boot publishes for the Boot tab, as an operating system can store them. Before, the
// firmware could not replace them, and choosing the tab ran it out of memory.
TEST_F(GraphicalSetup, TheBootTabListsOnlyWhatThisBootFound) {
  constexpr Area kRows{0, 128, 844, 500};
  const std::pair<VariableName, uint16_t> counts[] = {
      {kBootManagerVariable, 0xFFFF}, {kBootNowCountVariable, 0xFFFF}, {kLegacyDevVariable, 3}};
  for (const auto& [variable, count] : counts) qemu.nvram().Set(variable, AsBytes(count));
  Enter();
  ClickTab(kBootTabX);
  const Screen stored = qemu.Screenshot();
  for (const auto& [variable, count] : counts)
    EXPECT_FALSE(qemu.nvram().Get(variable)) << ToUtf8(variable.name);

  qemu.Reset();  // Now with nothing stored.
  user.EnterSetup();
  ClickTab(kBootTabX);
  EXPECT_TRUE(SameIn(stored, qemu.Screenshot(), kRows));
}

TEST_F(GraphicalSetup, ACaptureEqualsTheScreen) {
  Enter();
  ClickTab(kExitTabX);
  const Screen screen = qemu.Screenshot();
  user.Press({"f12", "ret", "ret"});

  Bytes file;
  for (const auto& entry : std::filesystem::directory_iterator(ReadStick())) {
    if (entry.path().extension() == ".BMP") file = tools::ReadFile(entry.path());
  }
  ASSERT_EQ(file.size(), sizeof(BmpHeader) + 1024 * 768 * 4);
  const auto pixels = ReadArray<uint32_t>(ByteSpan(file).subspan(sizeof(BmpHeader)));
  for (int y = 80; y < 768; ++y) {  // The clock and the readings may have moved on.
    for (int x = 0; x < 844; ++x)
      ASSERT_EQ(pixels[(767 - y) * 1024 + x] & 0xFFFFFF, screen.At(x, y)) << x << "," << y;
  }
}

TEST_F(GraphicalSetup, AProfileRestoresTheSettingsAndTheExportListsThem) {
  Enter();
  user.Press({"right", "ret", "down", "ret"});
  ClickTab(kToolsTabX);
  user.Press({"down", "ret", "f2"});
  user.Type("mine");
  user.Press({"ret", "ret", "ctrl-f2"});
  user.Type("list");
  user.Press({"ret", "ret", "esc", "ret", "f5", "ret"});
  user.Press({"ret", "right", "ret", "ret", "ret", "esc", "ret"});  // The profile is the stick's only one.
  SaveByKeyboard();
  EXPECT_TRUE(Stored<board::TuningSettings>(kOcSettingsVariable).manual_tuning);
  EXPECT_TRUE(
      TextIn(tools::ReadFile(ReadStick() / "list_setting.txt")).contains(u"Clock Tuning [Manual]\r\n"));
}

TEST_F(GraphicalSetup, AProfileCarriesTheWaitTheTuningAndTheFans) {
  board::TuningSettings tuning = board::kTuning;
  tuning.peak_watts = 111;
  FanSettings fans = board::kFans;
  fans.cpu.upper_temperature = 63;
  qemu.nvram().Set(board::kPostTimeoutVariable, AsBytes(uint16_t{20}));
  qemu.nvram().Set(kOcSettingsVariable, AsBytes(tuning));
  qemu.nvram().Set(kFanSettingsVariable, AsBytes(fans));
  Enter();
  ClickTab(kToolsTabX);
  user.Press({"down", "ret", "f2"});
  user.Type("all");
  user.Press({"ret", "ret", "esc", "ret", "f5", "ret"});
  user.Press({"ret", "right", "ret", "ret", "ret", "esc", "ret"});  // The profile is the stick's only one.
  SaveByKeyboard();
  EXPECT_EQ(Stored<uint16_t>(board::kPostTimeoutVariable), 20);
  EXPECT_EQ(Stored<board::TuningSettings>(kOcSettingsVariable).peak_watts, 111);
  EXPECT_EQ(Stored<FanSettings>(kFanSettingsVariable).cpu.upper_temperature, 63);
}

// A profile that a later firmware or a hand wrote holds values that no question here takes. The loaded
// settings are then what setup's start would make of them: the change list and the save see only allowed
// values.
TEST_F(GraphicalSetup, AProfileLoadsOnlyValuesThatTheQuestionsTake) {
  board::TuningSettings tuning = board::kTuning;
  tuning.peak_watts = 111;  // Marks the settings in the file.
  qemu.nvram().Set(kOcSettingsVariable, AsBytes(tuning));
  Enter();
  ClickTab(kToolsTabX);
  user.Press({"down", "ret", "f2"});
  user.Type("wider");
  user.Press({"ret", "ret", "esc", "ret"});
  const std::filesystem::path saved = ReadStick() / "wider.CMO";

  Bytes file = tools::ReadFile(saved);
  const auto found = std::ranges::search(file, AsBytes(tuning));
  ASSERT_FALSE(found.empty());
  board::TuningSettings wider = tuning;
  wider.sustained_watts = 30;  // Below its range.
  wider.core_voltage = 1203;   // Off its steps.
  wider.memory_speed = 3333;   // No option's.
  wider.peak_watts = 120;      // Allowed: the one change.
  std::ranges::copy(AsBytes(wider), found.begin());
  const size_t content = file.size() - sizeof(uint32_t);
  const uint32_t crc = crc32(0, file.data(), content);
  std::ranges::copy(AsBytes(crc), file.begin() + content);
  tools::WriteFile(saved, file);
  qemu.CopyToUsbDrive(saved, "wider.CMO");

  Enter();
  ClickTab(kToolsTabX);
  user.Press({"down", "ret", "right", "ret", "ret", "ret", "esc", "ret"});  // The stick's only profile.
  SaveByKeyboard();
  const auto stored = Stored<board::TuningSettings>(kOcSettingsVariable);
  EXPECT_EQ(stored.peak_watts, 120);
  EXPECT_EQ(stored.sustained_watts, board::kTuning.sustained_watts);
  EXPECT_EQ(stored.core_voltage, board::kTuning.core_voltage);
  EXPECT_EQ(stored.memory_speed, board::kTuning.memory_speed);
  EXPECT_TRUE(Logged(u"Peak Power Limit (W) [111]->[120]"));
  EXPECT_FALSE(Logged(u"Sustained Power Limit"));
  EXPECT_FALSE(Logged(u"Memory Speed"));
}

// An erased text is no text: the page shows an empty one, and a save lists and stores that.
TEST_F(GraphicalSetup, AnErasedTextIsShownListedAndSavedAsItsDefault) {
  board::PlatformSettings platform = board::kPlatform;
  std::ranges::fill(AsWritableBytes(platform.asset_tag), 0xFF);
  qemu.nvram().Set(board::kPlatformSettingsVariable, AsBytes(platform));
  Enter();  // On the Main page.
  const Screen main = qemu.Screenshot();
  EXPECT_EQ(main.Count(kAssetTagText, main.At(kAssetTagText.left, kAssetTagText.top)),
            kAssetTagText.width * kAssetTagText.height);
  SaveByKeyboard();
  EXPECT_TRUE(Logged(u"Asset Tag []->[]"));
  const auto stored = Stored<board::PlatformSettings>(board::kPlatformSettingsVariable);
  EXPECT_TRUE(std::ranges::equal(stored.asset_tag, board::kPlatform.asset_tag));
}

}  // namespace
}  // namespace foyer::machine
