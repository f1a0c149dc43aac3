/*
 * Runs the boot flow on a simulated machine and compares the order in which programs and setup
 * were started. A test first stores its options, variables and peers, since the flow reads them on
 * its way, and then powers on, which returns while POST waits for keys. Started programs and setup
 * add their names to `story`; reading it shows what has happened so far, while Story() first lets
 * twelve seconds pass. A program that fails hands the flow on to the next option, and one that
 * stays ends it there.
 */
#include "board/forms/variable_list.h"
#include "engine/post/post_manager.h"
#include "platform/protocols/boot_start_peer.h"
#include "platform/protocols/password_prompt_policy.h"
#include "platform/protocols/post_ui_override.h"
#include "platform/protocols/settings_failure.h"
#include "platform/setup/setup_bytes.h"
#include "tests/engine/post/post_fixture.h"
#include "tests/sim/faults.h"
#include "tests/sim/firmware.h"
#include "tests/sim/hardware.h"
#include "tests/sim/runtime_services.h"
#include "tests/sim/scheduler.h"

namespace foyer {
namespace {

class BootFlow : public PostFixture {
 protected:
  using PostFixture::PostFixture;

  // Whole seconds; 0 means no wait and 0xFFFF a wait without end.
  void SetTimeout(uint16_t seconds) { machine.SetVariable(board::kPostTimeoutVariable, AsBytes(seconds)); }
  void SetCode(BootFlowCode code) {
    // Stored without the non-volatile attribute, so the code would not outlast a reset.
    machine.SetVariable(kBootFlowVariable, AsBytes(code), uefi::kVariableBootService);
  }

  // With the administrator's password "sesame": Delete while POST waits, and on at once.
  void PressDeleteAndTypeOn(std::u16string_view text) {
    // The password has to be stored before the power comes on, and the wait at the end leaves time
    // for the box to judge the text.
    SetPasswords({}, u"sesame");
    PowerOn();
    machine.keyboard.Press(Key::kDelete);
    machine.TypeWhileBusy(text);
    machine.Wait(2s);
  }
};

TEST_F(BootFlow, WaitsForTheTimeoutAndEndsInSetupWhenNothingBoots) {
  AddOption(1, "a");
  AddOption(2, "b");
  // The order is the reverse of the numbers, so the story shows that BootOrder decides.
  SetOrder({2, 1});
  SetTimeout(3);
  PowerOn();
  machine.Wait(2s);
  EXPECT_EQ(story, "");
  // Now 3.5 seconds have passed, half a second more than the timeout.
  machine.Wait(1500ms);
  EXPECT_EQ(story, "b;a;setup;");
  // Two options were started and failed, and the code is expected twice.
  EXPECT_EQ(std::ranges::count(sim::StatusCodes, 0x03051003u), 2);
  EXPECT_TRUE(machine.Variable(u"BootCurrent").empty());
}

TEST_F(BootFlow, AnEndlessWaitEndsOnlyWithASetupKeyAndBootsAfterSetup) {
  AddOption(1, "os", Stay);
  SetTimeout(0xFFFF);
  // Setup has to return for the boot to go on; by default it stays.
  in_setup = [] { return Status::kSuccess; };
  PowerOn();
  // Delete with Control held is no setup key, and neither is a plain letter, so the wait survives
  // both.
  machine.Press(Key::kDelete, uefi::kLeftControl);
  machine.Press(Key{u'x'});
  EXPECT_EQ(Story(), "");
  machine.Press(Key::kF2);
  EXPECT_EQ(story, "setup;os;");
}

TEST_F(BootFlow, AKeyPressedBeforeTheBootPhaseCountsWithoutAWait) {
  AddOption(1, "os", Stay);
  SetTimeout(0);
  StartDriver();
  // Pressed after the driver has started but before the boot phase. The timeout of zero leaves no
  // later moment in which the key could be noticed.
  machine.Press(Key::kF8);
  PowerOn();
  EXPECT_EQ(story, "menu;");
}

TEST_F(BootFlow, TheOperatingSystemAsksForSetupOnce) {
  AddOption(1, "os", Stay);
  // Bit 0 is UEFI's request to open the firmware's setup. It must be cleared when served, or each
  // start would end in setup, while the foreign bit 0x40 has to survive.
  SetGlobal(u"OsIndications", AsBytes(uint64_t{0x41}));
  PowerOn();
  EXPECT_EQ(story, "setup;");
  EXPECT_NE(BootFlowTargetPage, 0u);
  EXPECT_EQ(*ReadAt<uint64_t>(machine.Variable(u"OsIndications")), 0x40u);
}

TEST_F(BootFlow, ABootedProgramCanOpenSetupAndGoOn) {
  AddOption(1, "loader", [this] {
    // The program calls the flow again from within its own start. Setup's kAborted must come back
    // through that call for the program to go on.
    story += PostManager.RunBootFlow() == Status::kAborted ? "back;" : "lost;";
    return Stay();
  });
  in_setup = [] { return Status::kAborted; };
  PowerOn();
  EXPECT_EQ(Story(), "loader;setup;back;");
}

TEST_F(BootFlow, HoldingInSetupNeverBoots) {
  AddOption(1, "os", Stay);
  SetCode(BootFlowCode::kHoldInSetup);
  // The name is added before this runs and has 6 characters, so the lengths seen are 6, 12 and 18.
  // The first two visits return and the third stays, which ends the loop.
  in_setup = [this] { return story.size() < 18 ? Status::kSuccess : Stay(); };
  PowerOn();
  EXPECT_EQ(Story(), "");
  machine.Press(Key::kDelete);
  EXPECT_EQ(Story(), "setup;setup;setup;");
}

TEST_F(BootFlow, AFastBootGoesToThePeerAndFallsBackToAFullOne) {
  static int starts = 0;
  // The peer fails, so the flow has to go on as a full boot. The counter is static because the
  // function can capture nothing.
  static BootStartPeerProtocol peer{[]() EFIAPI { return ++starts, Status::kDeviceError; }};
  Install(peer);
  AddOption(1, "os", Stay);
  SetOrder({1});
  SetCode(BootFlowCode::kFastBoot);
  PowerOn();
  // The peer has been tried by now, but the full boot still waits for keys, so the option starts
  // only later.
  machine.Wait(2s);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(story, "");
  EXPECT_EQ(Story(), "os;");
}

TEST_F(BootFlow, WithoutOptionsAndWithoutSetupItSaysSoUntilAKeyAsksForSetup) {
  SetCode(BootFlowCode::kBootWithoutSetup);
  PowerOn();
  // With no option left and setup barred as the way out, the flow stops at this message; a key
  // still opens setup.
  EXPECT_TRUE(machine.Shows(u"No option to boot to."));
  machine.Press(Key::kDelete);
  EXPECT_EQ(story, "setup;");
}

TEST_F(BootFlow, ARefusedImageIsExplainedBeforeTheNextIsTried) {
  AddOption(1, "unsigned");
  AddOption(2, "signed", Stay);
  PowerOn();
  // Set only while POST waits, so that the driver's own start is not affected.
  sim::FailEvery("LoadImage", Status::kAccessDenied);
  ASSERT_TRUE(machine.WaitUntil([&] { return machine.Shows(u"Secure Boot Violation"); }));
  // Cleared before the message is closed, as the next image is loaded right after it and would be
  // refused too.
  sim::FaultInjector = nullptr;
  machine.Press(Key::kEnter);
  // The refused program is missing because it was never started, only loaded.
  EXPECT_EQ(story, "signed;");
}

// With the flag's attributes as the platform's driver stored it; a firmware of another kind stores it for
// boot services alone, and the failure was then reported at every start.
class FailedStart : public BootFlow, public testing::WithParamInterface<uint32_t> {};

TEST_P(FailedStart, OffersSetupOnce) {
  // Check reports a failure by setting a field of this very object, which it can name without a
  // capture because the object is static.
  static SettingsFailureProtocol failure{
      .AskUser = [](uint8_t* answer) EFIAPI { return *answer = 1, Status::kSuccess; },
      .Check = []() EFIAPI { failure.check_failed = 1; }};
  static SettingsFailureGateProtocol gate{[](SettingsFailureProtocol*) EFIAPI { return Status::kSuccess; }};
  Install(failure);
  Install(gate);
  AddOption(1, "os", Stay);
  const VariableName cmos_fail_flag{u"CMOSfailflag", "C89DC9C7-5105-472C-A743-B1621E142B41"_guid};
  machine.SetVariable(cmos_fail_flag, Bytes{0x5A, 1}, GetParam());
  PowerOn();
  EXPECT_EQ(story, "setup;");
  EXPECT_EQ(machine.Variable(u"CMOSfailflag"), (Bytes{0x5A, 0})) << "the failure has been reported";
  // UEFI does not let a variable be rewritten with other attributes. With the second parameter
  // this therefore holds only if the old variable is deleted before the new one is stored.
  EXPECT_EQ(sim::FindVariable(cmos_fail_flag.name)->attributes, uefi::kVariableDefaultAttributes);
}

// The empty first argument leaves the test names without a prefix.
INSTANTIATE_TEST_SUITE_P(, FailedStart,
                         testing::Values(uefi::kVariableDefaultAttributes,
                                         uefi::kVariableNonVolatile | uefi::kVariableBootService));

TEST_F(BootFlow, AUserGetsNeitherSetupNorTheBootMenu) {
  AddOption(1, "os", Stay);
  SetPasswords(u"u", u"a");
  StartDriver();
  // Answers the boot's password box with the user's password, which gives user access only.
  machine.Type(u"u\r");
  // Both keys are pressed before the boot phase and Delete once more during the wait, so neither
  // moment may open anything for a user.
  machine.keyboard.Press(Key::kF8);
  machine.keyboard.Press(Key::kDelete);
  PowerOn();
  machine.Press(Key::kDelete);
  EXPECT_EQ(Story(), "os;");
  EXPECT_EQ(SystemAccessLevel, AccessLevel::kUser);
}

TEST_F(BootFlow, AnAdministratorPasswordIsAskedAtSetupOnly) {
  SetPasswords({}, u"a");
  PowerOn();
  EXPECT_FALSE(machine.Shows(u"Enter Password"));
  machine.Press(Key::kDelete);
  EXPECT_EQ(story, "");
  // The capital is accepted for the stored small letter, so case does not count.
  machine.Type(u"A\r");
  EXPECT_EQ(story, "setup;");
}

// Before, the setup key's poll and the resets of the console on the way to the box each threw away a part of
// what was typed after the key, and the box judged the rest.
TEST_F(BootFlow, SetupTakesAPasswordTypedBeforeItsBoxWhole) {
  PressDeleteAndTypeOn(u"sesame\r");
  EXPECT_EQ(story, "setup;");
  EXPECT_EQ(SystemAccessLevel, AccessLevel::kAdministrator);
}

TEST_F(BootFlow, AWrongPasswordTypedBeforeTheBoxCostsATryAndOpensNothing) {
  // This is the right password without its first two letters, as if they had been lost on the way.
  PressDeleteAndTypeOn(u"same\r");
  EXPECT_EQ(story, "");
  EXPECT_TRUE(machine.Shows(u"Invalid Password"));
  // The first Enter closes the message and the rest is the next try. Each try is judged alone:
  // nothing of "same" may carry over to "ame".
  machine.Type(u"\rame\r");
  EXPECT_TRUE(machine.Shows(u"Invalid Password"));
  machine.Type(u"\rsesame\r");
  EXPECT_EQ(story, "setup;");
}

// Nothing asked for the box at the boot, so what was being typed when it came up is not for it. Before, the
// box judged what came after it was drawn.
TEST_F(BootFlow, TheBootPasswordBoxDropsATextTypedAsItComesUpWhole) {
  AddOption(1, "os", Stay);
  SetPasswords(u"sesame", {});
  // These three letters wait in the keyboard and the others arrive while the driver starts.
  // Together they make the right password, so a box that kept them all would open, and one that
  // kept a part would show stars or an error.
  for (const char16_t typed : std::u16string_view(u"ses")) machine.keyboard.Press(Key{typed});
  machine.TypeAtPace(u"ame\r", 120ms);
  StartDriver();
  machine.Wait(2s);
  EXPECT_TRUE(machine.Shows(u"Enter Password"));
  EXPECT_FALSE(machine.Shows(u"Invalid Password"));
  EXPECT_FALSE(machine.Shows(u"*"));
  machine.Type(u"sesame\r");
  EXPECT_EQ(SystemAccessLevel, AccessLevel::kAdministrator);
}

TEST_F(BootFlow, ThePolicyCanWaiveTheBootPassword) {
  static PasswordPromptPolicyProtocol policy{.skip_prompt = 1};
  Install(policy);
  AddOption(1, "os", Stay);
  SetPasswords(u"u", {});
  PowerOn();
  EXPECT_EQ(Story(), "os;");
  // The code that goes with a password request must not be reported when no box is shown.
  EXPECT_EQ(std::ranges::count(sim::StatusCodes, 0x03051006u), 0);
}

TEST_F(BootFlow, AnErrorFromAnOverridesPromptLetsNobodyIn) {
  static PostUiOverrideProtocol ui{
      .Initialize = [](Handle, uefi::SystemTable*) EFIAPI {},
      .ShareState = [](SharedState, uint32_t, void*, void*) EFIAPI {},
      .PromptPassword = [](PasswordKind, size_t*, size_t) EFIAPI { return uint32_t(Status::kNotFound); },
  };
  Install(ui);
  SetPasswords(u"u", {});
  // Calls the machine directly because the fixture's StartDriver() drops the status. The driver is
  // still held at the password, and even the right one, typed next, does not release it.
  EXPECT_EQ(machine.StartDriver(), Status::kNotStarted);
  machine.Type(u"u\r");
  EXPECT_FALSE(machine.Returned());
}

TEST_F(BootFlow, BootNextGoesFirstOnceAndAMisshapenOneIsLeftAlone) {
  AddOption(1, "a");
  AddOption(2, "b");
  SetOrder({1, 2});
  SetGlobal(u"BootNext", AsBytes(uint16_t{2}));
  PowerOn();
  // BootNext does not take its option out of the order, so "b" fails first on its own and again in
  // its turn.
  EXPECT_EQ(Story(), "b;a;b;setup;");
  EXPECT_TRUE(machine.Variable(u"BootNext").empty());
}

// The fast boot does not take BootNext: it is used up, and the caller hears that nothing was started.
TEST_F(BootFlow, AFastBootUsesUpBootNextAndReportsThatNothingStarted) {
  AddOption(1, "a", Stay);
  SetOrder({1});
  SetGlobal(u"BootNext", AsBytes(uint16_t{1}));
  SetCode(BootFlowCode::kFastBoot);
  // The flow is called by hand here, not by a power-on, because its result is wanted.
  StartDriver();
  Status result = Status::kSuccess;
  machine.Run([&] { result = PostManager.RunBootFlow(); });
  machine.Wait(2s);
  // `result` is written only when the flow returns, so it means nothing before this holds.
  ASSERT_TRUE(machine.Returned());
  EXPECT_EQ(result, Status::kNotStarted);
  EXPECT_EQ(story, "");
  EXPECT_TRUE(machine.Variable(u"BootNext").empty());
  // A value that cannot be read counts as 1 and fails, so only a stored zero passes.
  EXPECT_EQ(ReadAt<uint32_t>(machine.Variable(u"BootFlow")).value_or(1), 0u);
}

TEST_F(BootFlow, ABootNextOfTheWrongSizeIsIgnoredAndKept) {
  AddOption(1, "a");
  AddOption(2, "b");
  SetOrder({1, 2});
  // Four bytes where an option number takes two. The value must neither be cut down to option 2
  // nor deleted.
  SetGlobal(u"BootNext", AsBytes(uint32_t{2}));
  PowerOn();
  EXPECT_EQ(Story(), "a;b;setup;");
  EXPECT_EQ(machine.Variable(u"BootNext").size(), 4u);
}

TEST_F(BootFlow, TheBoardCanTurnTheBootMenuOff) {
  AddOption(1, "os", Stay);
  // Setup must exist before one byte of it can be changed; the whole variable is read, altered and
  // written back.
  machine.StartBoard();
  Bytes setup = machine.Variable(u"Setup");
  ASSERT_GT(setup.size(), std::to_underlying(SetupByte::kDisableBootMenu));
  setup[std::to_underlying(SetupByte::kDisableBootMenu)] = 1;
  machine.SetVariable(kSetupVariable, setup);
  PowerOn();
  machine.Press(Key::kF8);
  EXPECT_EQ(Story(), "os;");
}

TEST_F(BootFlow, ADriverCanInsistOnTheBootPasswordThatThePolicyWaives) {
  constexpr uint32_t kPasswordRequested = 0x03051006;
  static PasswordPromptPolicyProtocol policy{.skip_prompt = 1};
  Install(policy);
  AddOption(1, "os", Stay);
  SetPasswords(u"u", {});
  // This request outweighs the waiver, so the box appears and the password has to be typed at
  // power-on.
  machine.SetVariable({u"CheckUserPSW", "EF08280A-BC68-491B-AB3B-592562DAE583"_guid}, AsBytes(uint8_t{1}),
                      uefi::kVariableBootService);
  PowerOn(u"u");
  EXPECT_EQ(Story(), "os;");
  EXPECT_EQ(std::ranges::count(sim::StatusCodes, kPasswordRequested), 1);
  EXPECT_EQ(SystemAccessLevel, AccessLevel::kAdministrator) << "no administrator password is set";
}

class FastBoot : public BootFlow {
 protected:
  static constexpr uint16_t kKeyboardStatusPort = 0x64, kPostCodePort = 0x80;

  // Gives the status bytes that went to the POST-code port, and how long the boot flow took to reach the
  // peer.
  std::pair<std::vector<uint64_t>, sim::Duration> FastBootWith(uint8_t keyboard_status) {
    static sim::Duration reached{};
    // Notes the time and then fails, so that the ordinary boot follows and the option shows that
    // it did.
    static BootStartPeerProtocol peer{[]() EFIAPI { return reached = sim::Now(), Status::kDeviceError; }};
    Install(peer);
    AddOption(1, "os", Stay);
    SetOrder({1});
    SetCode(BootFlowCode::kFastBoot);
    sim::Chipset.ports[kKeyboardStatusPort] = keyboard_status;
    StartDriver();
    // Codes written while the driver started are dropped, and the clock starts after it too, so
    // only the boot flow is measured.
    sim::Chipset.port_writes.clear();
    const sim::Duration start = sim::Now();
    // The machine's own power-on, as the driver has already been started above.
    machine.PowerOn();
    EXPECT_EQ(Story(), "os;");
    std::vector<uint64_t> post_codes;
    for (const sim::Hardware::Write& write : sim::Chipset.port_writes)
      if (write.address == kPostCodePort) post_codes.push_back(write.value);
    return {post_codes, reached - start};
  }
};

TEST_F(FastBoot, AKeyThatTheKeyboardControllerHoldsGetsASecond) {
  // Bit 0 of the controller's status says that a byte waits to be read. The status itself is what
  // the port must then receive.
  const auto [post_codes, time] = FastBootWith(0x01);
  EXPECT_EQ(post_codes, std::vector<uint64_t>{0x01});
  EXPECT_GE(time, 1s);
}

TEST_F(FastBoot, WithoutOneTheBootGoesOnAtOnce) {
  const auto [post_codes, time] = FastBootWith(0x00);
  EXPECT_TRUE(post_codes.empty());
  EXPECT_LT(time, 1s);
}

class LateConsoles : public BootFlow {
 protected:
  // The test decides when, and whether, the keyboard, console and display appear.
  LateConsoles() : BootFlow({.install_consoles = false}) {}
};

TEST_F(LateConsoles, TheLogoWaitsForTheScreenAndThePasswordIsNotSkipped) {
  AddOption(1, "os", Stay);
  SetPasswords(u"u", {});
  machine.keyboard.Install();
  // The keyboard is installed but the system table does not point to it, so the driver starts as
  // if there were none.
  auto* const keyboard = std::exchange(System().con_in, nullptr);
  const Handle keyboard_handle = System().console_in_handle;
  StartDriver();
  // Text output alone is not enough to leave the started phase; the logo comes only with the
  // display after it.
  machine.Run([&] { machine.console.Install(); });
  EXPECT_EQ(PostState, PostPhase::kStarted);
  machine.Run([&] { machine.display.Install(); });
  EXPECT_EQ(PostState, PostPhase::kQuietLogo);

  System().con_in = keyboard;  // No notification tells of this.
  PowerOn();
  // Twelve seconds pass without a boot: the password is still owed although no keyboard was there
  // when the driver started.
  EXPECT_EQ(Story(), "");
  machine.Type(u"u\r");
  EXPECT_EQ(Story(), "os;");
  EXPECT_EQ(System().console_in_handle, keyboard_handle);
}

TEST_F(LateConsoles, AMachineWithoutAnyStillBoots) {
  AddOption(1, "broken");
  AddOption(2, "os", Stay);
  PowerOn();
  EXPECT_EQ(Story(), "broken;os;");
}

TEST_F(LateConsoles, AScreenThatIsNoDeviceLeavesTheConsoleToTheBootFlow) {
  AddOption(1, "os", Stay);
  SetQuietBoot(1);
  machine.keyboard.Install();
  machine.console.Install();
  Handle screen = nullptr;
  // A null handle makes a new one that carries only this protocol, with no device path to make it
  // a device.
  EXPECT_EQ(InstallProtocol<uefi::GraphicsOutputProtocol>(screen, &machine.display), Status::kSuccess);
  StartDriver();
  EXPECT_EQ(PostState, PostPhase::kStarted) << "the console waits for a screen";

  PowerOn();
  EXPECT_EQ(EngineGraphicsOutput, nullptr);
  EXPECT_TRUE(machine.Shows(u"Press DEL or F2 for setup"))
      << "without a screen to draw on, quiet boot is text";
  EXPECT_EQ(PostState, PostPhase::kWaitingForKeys);
  EXPECT_EQ(Story(), "os;");
}

}  // namespace
}  // namespace foyer
