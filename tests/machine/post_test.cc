// POST and booting on real firmware.
#include <gtest/gtest.h>

#include <thread>

#include "engine/post/passwords.h"
#include "engine/textui/password_encoder.h"
#include "platform/setup/boot_flow.h"
#include "platform/setup/boot_variables.h"
#include "platform/setup/variables.h"
#include "platform/support/byte_writer.h"
#include "platform/support/load_option.h"
#include "platform/support/text.h"
#include "platform/uefi/text_input.h"
#include "tests/machine/post_screen.h"
#include "tests/machine/programs/picture_hash.h"
#include "tests/machine/qemu.h"
#include "tests/machine/setup_user.h"
#include "zlib.h"

namespace foyer::machine {
namespace {

// The program on the disk of a new machine.
bool ShowsMemoryTest(const Screen& screen) {
  constexpr uint32_t kMemoryTestBlue = 0x0000AA;
  return screen.width() == 640 && screen.Count(screen.bounds(), kMemoryTestBlue) > 640 * 300;
}

// A machine with the boot probe on its USB drive.
class Boot : public testing::Test {
 protected:
  Boot() { qemu.CopyToUsbDrive(FirmwareFile("boot_probe.efi"), "EFI/BOOT/BOOTX64.EFI"); }

  // The option names any USB device, so the probe has to be looked for.
  static Bytes ProbeOption(std::u16string_view probe_options) {
    return LoadOption::Make(LoadOption::kActive, u"Probe",
                            DevicePath().Append(uefi::UsbClassNode{0xFFFF, 0xFFFF, 0xFF, 0xFF, 0xFF}),
                            Bytes(std::from_range, ElementBytes(probe_options)))
        .Serialize();
  }

  // Gives the variable's value.
  Bytes AddOption(uint16_t number, std::u16string_view probe_options) {
    const Bytes value = ProbeOption(probe_options);
    Set(OptionVariableName(OptionKind::kBoot, number), value);
    return value;
  }

  void Set(const std::u16string& name, ByteSpan value) {
    qemu.nvram().Set(GlobalVariable(name.c_str()), value);
  }
  void SetOrder(const std::vector<uint16_t>& order) { Set(u"BootOrder", ElementBytes(order)); }

  void SetPasswordData(const SetupPasswordData& data) {
    qemu.nvram().Set(kPasswordVariable, AsBytes(data).first(SetupPasswordData::kStoredSize));
  }

  // The load options of the probes that were started, once the last has taken over.
  std::string Started() {
    EXPECT_TRUE(qemu.WaitForSerial("probe: done"));
    std::string started;
    const std::string log = qemu.Serial();
    for (const std::string_view line : Split(log, '\n')) {
      if (line.contains("probe: started")) started += std::string(Split(line, '"')[1]) + ";";
    }
    return started;
  }

  // From the logo: F8, and Enter on the menu's second row.
  void ChooseTheSecondRowOfTheBootMenu() {
    ASSERT_TRUE(qemu.WaitForPost());
    qemu.Press("f8");
    ASSERT_TRUE(qemu.WaitForStillScreen("the boot menu", SetupUser::ShowsDialog));
    SetupUser(qemu).Press({"down"});
    qemu.Press("ret");
  }

  Qemu qemu;
};

TEST(Post, ANewMachineShowsTheLogoWaitsAndBootsTheMemoryTest) {
  Qemu qemu;
  qemu.Start();
  ASSERT_TRUE(qemu.WaitForPost());
  EXPECT_TRUE(qemu.WaitForScreen("the logo", ShowsLogoAndHint));
  EXPECT_TRUE(qemu.WaitForScreen("the memory test", ShowsMemoryTest));
}

TEST(Post, TabShowsTheTextScreen) {
  Qemu qemu;
  qemu.Start();
  ASSERT_TRUE(qemu.WaitForPost());
  qemu.Press("tab");
  ASSERT_TRUE(qemu.WaitForSerial("Demonstration Disk"));
  ASSERT_TRUE(qemu.WaitForSerial("F8 for the boot menu"));

  // 100 x 31 cells of 8 x 19 pixels begin at (112, 89); the logo takes four rows and the messages six.
  const std::optional<Screen> screen = qemu.WaitForStillScreen(
      "the text screen", [](const Screen& now) { return !now.IsBlack({112, 165, 8, 19}); });
  ASSERT_TRUE(screen);
  EXPECT_GT(screen->Count({112, 89, 240, 76}, kLogoWhite), 300);
  EXPECT_TRUE(screen->IsBlack({0, 0, 1024, 89}));
  EXPECT_TRUE(screen->IsBlack({0, 0, 112, 768}));
  EXPECT_TRUE(screen->IsBlack({0, 279, 1024, 489}));
}

TEST_F(Boot, BootNextGoesFirstOnceAndThenTheStoredOrder) {
  AddOption(1, u"last");
  AddOption(2, u"fail first");
  AddOption(3, u"fail next");
  Set(u"Boot0004", LoadOption::Make(LoadOption::kActive, u"Gone", BuildFileDevicePath(nullptr, u"\\GONE.EFI"))
                       .Serialize());
  SetOrder({2, 4, 1, 3});
  Set(u"BootNext", AsBytes(uint16_t{3}));

  qemu.Start();
  EXPECT_EQ(Started(), "fail next;fail first;last;");
  EXPECT_TRUE(qemu.Serial().contains("\"last\" as option 1"));
  // The board's stand-ins are gone when the operating system runs.
  EXPECT_TRUE(qemu.Serial().contains("with languages en;"));
  EXPECT_EQ(qemu.nvram().Get(kBootNextVariable), std::nullopt);

  qemu.Start();
  EXPECT_EQ(Started(), "fail first;last;");
}

TEST_F(Boot, AHotKeyBootsItsOptionBesideDamagedVariables) {
  AddOption(1, u"usual");
  const Bytes option = AddOption(2, u"fail by key");
  Bytes damaged = AddOption(3, u"damaged");
  std::ranges::replace(damaged, uint8_t(uefi::NodeType::kEnd), uint8_t(uefi::NodeType::kMedia));
  Set(u"Boot0003", damaged);
  SetOrder({3, 1, 2});

  ByteWriter key;
  key.Write(KeyOptionHeader{.modifiers = 0b10,
                            .key_count = 1,
                            .option_crc = uint32_t(crc32(0, option.data(), option.size())),
                            .option = 2});
  Set(u"Key0010", key.bytes());
  key.Write(uefi::InputKey{uefi::ScanCode::kF5});
  Set(u"Key0011", key.bytes());

  qemu.Start();
  ASSERT_TRUE(qemu.WaitForPost());
  qemu.Press("ctrl-f5");
  EXPECT_EQ(Started(), "fail by key;usual;");
}

TEST_F(Boot, TheBootMenuStartsTheChosenRowInWhateverOrder) {
  AddOption(1, u"one");
  AddOption(2, u"two");
  AddOption(3, u"three");
  const std::pair<std::vector<uint16_t>, std::string> cases[] = {{{1, 2, 3}, "two;"}, {{2, 3, 1}, "three;"}};
  for (const auto& [order, second] : cases) {
    SetOrder(order);
    qemu.Start();
    ChooseTheSecondRowOfTheBootMenu();
    EXPECT_EQ(Started(), second);
    qemu.Stop();
  }
}

// An operating system stores every variable non-volatile and with runtime access, which the firmware's own
// records for boot services do not match: the menu's mark and the option being started stayed what it left.
TEST_F(Boot, TheBootMenusMarksReplaceThoseAnOperatingSystemStored) {
  AddOption(1, u"one");
  AddOption(2, u"two");
  SetOrder({1, 2});
  qemu.nvram().Set(kBbsPopupCalledVariable, AsBytes(uint32_t{0}));
  qemu.nvram().Set(kBootCurrentVariable, AsBytes(uint16_t{7}));
  qemu.Start();
  ChooseTheSecondRowOfTheBootMenu();
  EXPECT_EQ(Started(), "two;");
  EXPECT_TRUE(qemu.Serial().contains("\"two\" as option 2"));
  EXPECT_TRUE(qemu.Serial().contains("boot menu mark 55aa55aa"));
  qemu.Stop();
  EXPECT_EQ(qemu.nvram().Get(kBbsPopupCalledVariable), std::nullopt);
  EXPECT_EQ(qemu.nvram().Get(kBootCurrentVariable), std::nullopt);
}

// Only "Boot" and four upper-case digits name an option, as for the operating system's tools. The menu's last
// row before "Enter Setup" is then the board's option for the disk, and a variable of another spelling stays
// as it is.
TEST_F(Boot, TheMenuListsNoOptionForANameInAnotherSpelling) {
  AddOption(0, u"fail zero");
  AddOption(0xC, u"fail twelve");
  Set(u"boot000b", ProbeOption(u"lower"));
  SetOrder({0, 0xC});

  qemu.Start();
  ASSERT_TRUE(qemu.WaitForPost());
  qemu.Press("f8");
  ASSERT_TRUE(qemu.WaitForStillScreen("the boot menu", SetupUser::ShowsDialog));
  SetupUser(qemu).Press({"end", "up", "ret"});
  EXPECT_TRUE(qemu.WaitForScreen("the memory test", ShowsMemoryTest));
  EXPECT_FALSE(qemu.Serial().contains("lower"));
  qemu.Stop();
  EXPECT_FALSE(std::ranges::contains(ReadArray<uint16_t>(qemu.nvram().Get(kBootOrderVariable).value()), 0xB));
  EXPECT_TRUE(qemu.nvram().Get(GlobalVariable(u"boot000b")));
}

TEST_F(Boot, TheRightPasswordBootsAndThreeWrongOnesHalt) {
  AddOption(1, u"guarded");
  SetOrder({1});
  SetupPasswordData data{.user = {u's', u'e', u's', u'a', u'm', u'e'}, .quiet_boot = 1};
  ScramblePassword(data.user);
  SetPasswordData(data);

  qemu.Start();
  ASSERT_TRUE(qemu.WaitForSerial("Enter Password"));
  qemu.Type("Sesame");
  qemu.Press("ret");
  ASSERT_TRUE(qemu.WaitForScreen("the logo again", ShowsLogoAndHint));
  EXPECT_EQ(Started(), "guarded;");
  for (const std::u16string_view clear : {u"sesame", u"Sesame", u"SESAME"}) {
    EXPECT_FALSE(qemu.nvram().Contains(ElementBytes(clear)));
  }

  qemu.Start();
  ASSERT_TRUE(qemu.WaitForSerial("Enter Password"));
  for (int tries = 0; tries < 3; ++tries) {
    qemu.Type("no");
    qemu.Press("ret");
    ASSERT_TRUE(qemu.WaitForSerial("Invalid Password"));
    qemu.Press("ret");
  }
  qemu.Type("sesame");
  qemu.Press("ret");
  std::this_thread::sleep_for(3s);
  EXPECT_FALSE(qemu.Serial().contains("running POST"));
}

TEST_F(Boot, TheOnlyLogoTableDescribesThePictureOnTheScreen) {
  AddOption(1, u"os");
  SetOrder({1});
  SetPasswordData({.quiet_boot = SetupPasswordData::kNativeLogo});
  qemu.Start();
  ASSERT_TRUE(qemu.WaitForPost());
  const std::optional<Screen> screen = qemu.WaitForStillScreen("the logo and the hint", ShowsLogoAndHint);
  ASSERT_TRUE(screen);
  ASSERT_TRUE(qemu.WaitForSerial("probe: done"));

  const std::string log = qemu.Serial();
  const size_t report = log.find("probe: logo");
  ASSERT_NE(report, log.npos);
  EXPECT_EQ(report, log.rfind("probe: logo"));
  Area area{};
  uint32_t hash = 0;
  ASSERT_EQ(std::sscanf(&log[report], "probe: logo sum 0 area %d %d %d %d hash %x", &area.left, &area.top,
                        &area.width, &area.height, &hash),
            5);
  EXPECT_EQ(screen->Count(area, kLogoWhite), screen->Count(screen->bounds(), kLogoWhite));
  EXPECT_EQ(hash, PictureHash(area.width, area.height,
                              [&](int x, int y) { return screen->At(area.left + x, area.top + y); }));
}

// A request for the next start as an operating system stores it, with runtime access, before the first start.
struct StoredRequest {
  std::string name;
  VariableName variable;
  Bytes value;
  // Until the request has acted, and the machine may be reset.
  std::function<bool(Qemu&)> acts;
};

void PrintTo(const StoredRequest& request, std::ostream* out) { *out << request.name; }

// Setup's header bar, which no box dims.
// Setup's header bar, undimmed by any box.
bool ShowsSetup(const Screen& screen) { return screen.At(600, 4) == (theme::kPanel & 0xFFFFFF); }

class StoredRequests : public testing::TestWithParam<StoredRequest> {};

// Before, the firmware's write that clears the request failed over the stored record, and the request acted
// at every start.
TEST_P(StoredRequests, ActAtOneStartAndThenTheMachineStartsAsUsual) {
  const StoredRequest& request = GetParam();
  Qemu qemu;
  qemu.nvram().Set(request.variable, request.value, uefi::kVariableDefaultAttributes);
  qemu.Start();
  ASSERT_TRUE(qemu.WaitForPost());
  ASSERT_TRUE(request.acts(qemu));
  qemu.Reset();
  ASSERT_TRUE(qemu.WaitForPost());
  EXPECT_TRUE(qemu.WaitForScreen("the logo", ShowsLogoAndHint));
  EXPECT_TRUE(qemu.WaitForScreen("the memory test", ShowsMemoryTest));
}

INSTANTIATE_TEST_SUITE_P(
    AllKinds, StoredRequests,
    testing::Values(
        // The board has no page to hold in, so the logo stays and nothing boots.
        StoredRequest{"HoldInSetup", kBootFlowVariable,
                      Bytes(std::from_range, AsBytes(BootFlowCode::kHoldInSetup)),
                      [](Qemu& qemu) {
                        constexpr auto kLongerThanTheWait = 15s;
                        std::this_thread::sleep_for(kLongerThanTheWait);
                        const Screen screen = qemu.Screenshot();
                        return !ShowsMemoryTest(screen) && ShowsLogoAndHint(screen);
                      }},
        StoredRequest{"EnterSetup", kBootFlowVariable,
                      Bytes(std::from_range, AsBytes(BootFlowCode::kEnterSetup)),
                      [](Qemu& qemu) { return qemu.WaitForScreen("setup", ShowsSetup); }},
        // The board has no peer to take a fast boot, so the full one follows at once.
        StoredRequest{"FastBoot", kBootFlowVariable, Bytes(std::from_range, AsBytes(BootFlowCode::kFastBoot)),
                      [](Qemu& qemu) { return qemu.WaitForScreen("the memory test", ShowsMemoryTest); }},
        // The update's first box asks for the way to update.
        StoredRequest{"UpdateRequest", kEnterVyUpdateVariable, Bytes{kUpdateRequested},
                      [](Qemu& qemu) { return qemu.WaitForScreen("the update", SetupUser::ShowsDialog); }}),
    [](const testing::TestParamInfo<StoredRequest>& info) { return info.param.name; });

}  // namespace
}  // namespace foyer::machine
