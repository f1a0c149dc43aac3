// Entering setup: on other screens, with little around it, more than once, and for a peer's forms.
#include "engine/post/setup_entry.h"

#include "engine/forms/browser/form_browser.h"
#include "frontend/bridge/page_switching.h"
#include "frontend/pages/advanced_mode.h"
#include "frontend/pages/start_page.h"
#include "platform/protocols/hardware_monitor.h"
#include "platform/protocols/image_resource.h"
#include "platform/protocols/on_screen_keyboard.h"
#include "platform/protocols/pointer_device.h"
#include "platform/protocols/post_manager.h"
#include "platform/protocols/system_information.h"
#include "tests/frontend/setup_test.h"
#include "tests/sim/faults.h"
#include "tests/sim/forms_driver.h"
#include "tests/sim/handles.h"
#include "tests/sim/images.h"
#include "tests/sim/memory.h"
#include "tests/sim/volume.h"
#include "toolkit/runtime/desktop.h"

namespace foyer::sim {
namespace {

using SetupEntry = SetupTest;

class LargeScreen : public SetupTest {
 protected:
  LargeScreen() : SetupTest({.display_modes = {{1280, 1024}}}) {}
};

TEST_F(LargeScreen, ThePagesScaleAndThePointerStillHits) {
  machine.EnterSetup();
  EXPECT_GT(FindShownText(u"Search on FAQ").value().area.right, 1200);
  EXPECT_GT(FindShownText(u"Search on FAQ").value().area.top, 960);
  machine.Click(u"Boot");
  machine.Wait(1s);
  machine.Click(Point{900, FindShownText(u"Setup Opens With").value().area.bottom});
  machine.Click(u"Overview");
  machine.Press(Key::kF10);
  EXPECT_NEAR(FindShownText(u"Save & reset").value().area.left, (1280 - 750) / 2, 3);
  machine.Click(u"Ok");
  EXPECT_EQ(Stored(SetupByte::kStartInEasyMode), 1);
}

// At the firmware's first call of a service once the advanced mode is the page on top, before the pass of the
// main loop that draws it has ended. `pressed` is set then.
void PressEnterAsSetupComes(Machine& machine, bool& pressed) {
  FaultInjector = [&machine, &pressed](std::string_view) {
    if (IsShownPage(AdvancedRoot()) && !std::exchange(pressed, true)) machine.keyboard.Press(Key::kEnter);
    return Status::kSuccess;
  };
}

// Keys that come while setup is on its way were meant for what was on the screen then. Before, a second Enter
// that came as setup was built opened the list of the first page's first row, System Language.
class WaysIntoSetup : public SetupTest {
 public:
  // Each way in ends as setup comes up, with an Enter due before its first page has been drawn.
  void ByTheLogosKey() {
    machine.PowerOn();
    PressEnterAsSetupComes();
    machine.Press(Key::kDelete);
  }
  void ByTheBootMenu() {
    machine.PowerOn();
    machine.Press(Key::kF8);
    ASSERT_TRUE(machine.WaitUntil([this] { return machine.Shows(u"Enter Setup"); }));
    machine.Press(Key::kEnd);
    PressEnterAsSetupComes();
    machine.Press(Key::kEnter);
  }
  void ByAProgramThatOpensSetup() {
    AddTool([](Handle, uefi::SystemTable*) { return LocateProtocol<PostManagerProtocol>()->RunBootFlow(); });
    PressEnterAsSetupComes();
    machine.PowerOn();
  }
  void ByTheReturnOfAProgram() {
    AddTool([](Handle, uefi::SystemTable*) { return Status::kLoadError; });
    PressEnterAsSetupComes();
    machine.PowerOn();
  }
  void ByTheStartPage() {
    machine.EnterSetup();
    ShowStartPage();
    machine.Wait(1s);
    PressEnterAsSetupComes();
    machine.Click(u"Setup");
  }

 protected:
  void PressEnterAsSetupComes() { foyer::sim::PressEnterAsSetupComes(machine, enter_pressed_); }

  // The only boot option.
  void AddTool(ProgramEntry entry) {
    disk.Put(u"Tool", RegisterProgram("Tool", std::move(entry)));
    const LoadOption option =
        LoadOption::Make(LoadOption::kActive, u"Tool", BuildFileDevicePath(disk.handle(), u"\\Tool"));
    machine.SetVariable(GlobalVariable(u"Boot0001"), option.Serialize());
    machine.SetVariable(kBootOrderVariable, AsBytes(uint16_t{1}));
  }

  // The Enter answered nothing; one pressed once the page is there opens the list.
  void ExpectTheFirstPageAsItCame() {
    ASSERT_TRUE(machine.WaitUntil([this] { return machine.Shows(u"System Language"); }, 60s))
        << machine.DescribeScreen();
    machine.Wait(1s);
    ASSERT_TRUE(enter_pressed_);
    EXPECT_EQ(machine.FocusedText(), u"System Language");
    EXPECT_HIDES(u"Español");
    machine.Press(Key::kEnter);
    EXPECT_SHOWS(u"Español");
  }

  Volume disk;
  bool enter_pressed_ = false;
};

struct WayIn {
  const char* name;
  void (WaysIntoSetup::*go)();
};

class EachWayIntoSetup : public WaysIntoSetup, public testing::WithParamInterface<WayIn> {};

TEST_P(EachWayIntoSetup, TakesNoKeyTypedBeforeTheFirstPageWasDrawn) {
  (this->*GetParam().go)();
  ExpectTheFirstPageAsItCame();
}

INSTANTIATE_TEST_SUITE_P(, EachWayIntoSetup,
                         testing::Values(WayIn{"TheLogosKey", &WaysIntoSetup::ByTheLogosKey},
                                         WayIn{"TheBootMenu", &WaysIntoSetup::ByTheBootMenu},
                                         WayIn{"AProgramThatOpensSetup",
                                               &WaysIntoSetup::ByAProgramThatOpensSetup},
                                         WayIn{"TheReturnOfAProgram", &WaysIntoSetup::ByTheReturnOfAProgram},
                                         WayIn{"TheStartPage", &WaysIntoSetup::ByTheStartPage}),
                         [](const testing::TestParamInfo<WayIn>& way) { return way.param.name; });

// A key that the program left was meant for it. Before, it started the program again from its row.
TEST_F(WaysIntoSetup, AProgramStartedFromSetupLeavesNoKeyForIt) {
  AddTool([this](Handle, uefi::SystemTable*) {
    machine.keyboard.Press(Key::kEnter);
    return Status::kSuccess;
  });
  machine.EnterSetup();
  machine.OpenTab(u"Boot");
  machine.Open(u"Tool (0MB) ");
  machine.Wait(1s);
  EXPECT_EQ(std::ranges::count(StartedPrograms, "Tool"), 1);
  machine.Press(Key::kEnter);
  EXPECT_EQ(std::ranges::count(StartedPrograms, "Tool"), 2);
}

TEST_F(SetupEntry, ItWorksEachTimeAndGivesItsMemoryBack) {
  machine.EnterSetup();  // With nothing to boot, setup opens again after every exit.
  std::vector<size_t> bytes_in_use;
  for (int round = 0; round < 4; ++round) {
    const bool enable = round % 2;
    machine.Choose(u"Fast Boot", enable ? u"Enabled" : u"Disabled");
    machine.Open(u"Save and Exit");
    machine.Press(Key::kEnter);
    EXPECT_EQ(Stored(SetupByte::kFastBoot), enable);
    ASSERT_TRUE(machine.WaitUntil([&] { return machine.Shows(u"System Information"); }))
        << machine.DescribeScreen();
    bytes_in_use.push_back(Pool().bytes);
  }
  EXPECT_LE(bytes_in_use[3], bytes_in_use[1]);
}

TEST_F(SetupEntry, ItNeedsNoOptionalProtocol) {
  machine.StartBoard();
  for (const Guid& protocol :
       {ImageResourceProtocol::kGuid, OnScreenKeyboardProtocol::kGuid, HwMonitorIoProtocol::kGuid,
        HwMonitorReadProtocol::kGuid, PlatformValueProtocol::kGuid, PlatformValueReaderProtocol::kGuid,
        DimmInfoProtocol::kGuid, SystemInfoTextProtocol::kGuid, CpuInfoProtocol::kGuid,
        OcStatusProtocol::kGuid, MemoryProfileProtocol::kGuid})
    RemoveProtocol(protocol);
  machine.EnterSetup();
  machine.Wait(3s);
  EXPECT_SHOWS(u"N/A");
  machine.Choose(u"Fast Boot", u"Disabled");
  EXPECT_EQ(machine.ValueOf(u"Fast Boot"), u"Disabled");
}

TEST_F(SetupEntry, ThereIsNoneWithoutAPointerDevice) {
  EXPECT_EQ(machine.StartDriver(), Status::kSuccess);
  RemoveProtocol(PointerDeviceProtocol::kGuid);
  EXPECT_TRUE(machine.Run([] { EXPECT_EQ(RunSetupUi(), Status::kNotFound); }));
}

TEST_F(SetupEntry, SwitchingPagesTakesNoMoreMemory) {
  machine.EnterSetup();
  const auto tour = [this] {
    for (const char16_t* tab : {u"Boot", u"Advanced"}) machine.OpenTab(tab);
  };
  tour();
  tour();
  const size_t bytes = Pool().bytes;
  tour();
  EXPECT_LE(Pool().bytes, bytes);
}

// A driver with one checkbox, which it may refuse.
class PeerForms : public SetupTest {
 protected:
  PeerForms() {
    EXPECT_EQ(machine.StartDriver(), Status::kSuccess);
    driver.emplace();
    driver->buffers[u"Data"] = {0, 0};
    Publish(u"Turbo");
  }

  void Publish(std::u16string_view prompt) {
    tools::IfrBuilder ifr = driver->BeginForms(u"Widget Card");
    ifr.Form(1, driver->Text(u"Widget Card"));
    ifr.Checkbox(
           {.prompt = driver->Text(prompt), .id = 1, .varstore = 1, .flags = uefi::IfrQuestion::kCallback})
        .End();
    driver->Publish(ifr.Finish());
  }

  std::optional<FormsDriver> driver;
};

TEST_F(PeerForms, TheyAreListedAndAnEditHoldsUnlessTheDriverRefuses) {
  Status answer = Status::kAccessDenied;
  driver->on_callback = [&](FormsDriver::Call) { return answer; };
  machine.EnterSetup();
  machine.Open(u"Widget Card");
  machine.Open(u"Turbo");
  answer = Status::kUnsupported;  // Not a refusal.
  machine.Open(u"Turbo");
  Confirm(Key::kF10);
  EXPECT_EQ(driver->buffers[u"Data"][0], 1);
}

TEST_F(PeerForms, TheSaveListsTheirEdits) {
  machine.EnterSetup();
  machine.Open(u"Widget Card");
  machine.Open(u"Turbo");
  machine.Press(Key::kF10);
  EXPECT_SHOWS(u"Turbo [Disabled]->[Enabled]");
  EXPECT_HIDES(u"You have not made any changes");
  machine.Press(Key::kEnter);
  EXPECT_EQ(driver->buffers[u"Data"][0], 1);
}

// Last Modified names what storage holds after the save, not what the driver was sent.
TEST_F(PeerForms, AValueThatTheDriverDoesNotKeepIsNotLoggedAsSaved) {
  driver->keeps_routed = false;
  machine.EnterSetup();
  machine.Open(u"Widget Card");
  machine.Open(u"Turbo");
  machine.Press(Key::kF10);
  EXPECT_SHOWS(u"Turbo [Disabled]->[Enabled]");
  machine.Press(Key::kEnter);
  EXPECT_EQ(driver->buffers[u"Data"][0], 0);
  EXPECT_TRUE(machine.Variable(u"BiosEventLog").empty());
}

// An unconfigured network attempt holds zeros where its questions ask for more: they are the driver's to
// judge.
TEST_F(SetupEntry, APeerKeepsItsValuesEvenThoseThatItsQuestionsDoNotTake) {
  ASSERT_EQ(machine.StartDriver(), Status::kSuccess);
  FormsDriver driver;
  driver.buffers[u"Data"] = {3, 0};
  PublishSpeedAndTimeout(driver);

  machine.EnterSetup();
  machine.Press(Key::kF10);
  EXPECT_SHOWS(u"You have not made any changes");
  machine.Press(Key::kEnter);
  EXPECT_EQ(driver.buffers[u"Data"], (Bytes{3, 0}));
}

// Network drivers publish their forms again, with new varstores, once setup runs.
TEST_F(PeerForms, TheSaveListsEditsInFormsPublishedLater) {
  machine.EnterSetup();
  driver->buffers[u"Late"] = {0};  // Varstore 2, after "Data".
  tools::IfrBuilder ifr = driver->BeginForms(u"Widget Card");
  ifr.Form(1, driver->Text(u"Widget Card"));
  ifr.Checkbox({.prompt = driver->Text(u"Wake"), .id = 2, .varstore = 2}).End();
  driver->Publish(ifr.Finish());
  machine.Wait(1s);
  machine.Open(u"Widget Card");
  machine.Open(u"Wake");
  machine.Press(Key::kF10);
  EXPECT_SHOWS(u"Wake [Disabled]->[Enabled]");
  machine.Press(Key::kEnter);
  EXPECT_EQ(driver->buffers[u"Late"], Bytes{1});
}

// The driver says why itself, and the value goes back to the one it has.
TEST_F(PeerForms, AValueThatTheDriverRefusesIsNotSentAgain) {
  driver->on_callback = [](FormsDriver::Call call) {
    return call.action == uefi::BrowserAction::kChanged ? Status::kInvalidParameter : Status::kSuccess;
  };
  machine.EnterSetup();
  machine.Open(u"Widget Card");
  machine.Open(u"Turbo");
  machine.Press(Key::kF10);
  EXPECT_SHOWS(u"You have not made any changes");
  machine.Press(Key::kEnter);
  EXPECT_EQ(driver->buffers[u"Data"][0], 0);
}

// As two network cards do: only their help texts tell them apart.
TEST_F(SetupEntry, FormSetsWithTheSameTitleShowWhatTellsThemApart) {
  ASSERT_EQ(machine.StartDriver(), Status::kSuccess);
  std::vector<std::unique_ptr<FormsDriver>> cards;
  for (const char16_t* help : {u"Configure it (MAC:525400000001)", u"Configure it (MAC:525400000002)"}) {
    cards.push_back(std::make_unique<FormsDriver>(cards.empty()
                                                      ? "0D7E57A1-1111-4222-8333-444455556666"_guid
                                                      : "0D7E57A1-1111-4222-8333-444455556667"_guid));
    FormsDriver& card = *cards.back();
    card.buffers[u"Data"] = {0};
    tools::IfrBuilder ifr = card.BeginForms(u"Network Card", help);
    ifr.Form(1, card.Text(u"Network Card"))
        .Checkbox({.prompt = card.Text(u"Boot"), .id = 1, .varstore = 1})
        .End();
    card.Publish(ifr.Finish());
  }
  FormsDriver other("0D7E57A1-1111-4222-8333-444455556668"_guid);
  tools::IfrBuilder ifr = other.BeginForms(u"Widget Card", u"Configure it (MAC:525400000003)");
  other.Publish(ifr.Form(1, other.Text(u"Widget Card")).End().Finish());

  machine.EnterSetup();
  machine.Select(u"Network Card (MAC:525400000001)");
  machine.Select(u"Network Card (MAC:525400000002)");
  machine.Select(u"Widget Card");
}

TEST_F(PeerForms, ADriverThatAnswersUnderAnotherNameIsReadAndWritten) {
  driver->answers_as[u"Data"] = u"KeptData";
  driver->buffers[u"Data"] = {1, 0};
  driver->buffers[u"Zeta"] = {7, 7};  // Under its own name, in the same answer.
  Publish(u"Turbo");
  machine.EnterSetup();
  machine.Open(u"Widget Card");
  machine.Open(u"Turbo");
  machine.Press(Key::kF10);
  EXPECT_SHOWS(u"Turbo [Enabled]->[Disabled]");
  machine.Press(Key::kEnter);
  EXPECT_EQ(driver->buffers[u"Data"][0], 0);
  EXPECT_EQ(driver->buffers[u"Zeta"], (Bytes{7, 7}));
}

TEST_F(PeerForms, AVariableThatIsNotStoredYetShowsItsDefaultAndIsSaved) {
  tools::IfrBuilder ifr = driver->BeginForms(u"Widget Card");
  ifr.EfiVarstore(2, driver->guid(), "Speed", 1, uefi::kVariableDefaultAttributes);
  ifr.Form(1, driver->Text(u"Widget Card"));
  ifr.OneOf({.prompt = driver->Text(u"Speed"), .id = 2, .varstore = 2});
  ifr.Option(driver->Text(u"Slow"), 0).Option(driver->Text(u"Fast"), 1).Default(1).End();
  driver->Publish(ifr.Finish());
  machine.EnterSetup();
  machine.Open(u"Widget Card");
  EXPECT_EQ(machine.ValueOf(u"Speed"), u"Fast");
  Confirm(Key::kF10);
  EXPECT_EQ(machine.Variable(u"Speed"), Bytes{1});
}

TEST_F(PeerForms, TheShownPageFollowsAnUpdateAndAWithdrawal) {
  machine.EnterSetup();
  machine.Open(u"Widget Card");
  machine.Select(u"Turbo");
  Publish(u"Overdrive");
  machine.Wait(1s);
  EXPECT_EQ(machine.FocusedText(), u"Overdrive");
  driver->Withdraw();
  machine.Wait(1s);
  EXPECT_HIDES(u"Widget Card");
  machine.Choose(u"IOMMU", u"Disabled");
}

// The peer's page comes in place of what the calling program showed. Before, the Enter ticked its checkbox.
TEST_F(PeerForms, SendFormTakesNoKeyTypedBeforeThePageWasDrawn) {
  bool pressed = false;
  PressEnterAsSetupComes(machine, pressed);
  machine.Run([this] {
    const uefi::HiiHandle handle = driver->hii_handle();
    uefi::FormBrowser2Protocol& browser = EngineFormBrowser();
    IgnoreStatus(browser.SendForm(&browser, &handle, 1, nullptr, 0, nullptr, nullptr));
  });
  machine.Wait(1s);
  ASSERT_TRUE(pressed);
  machine.Press(Key::kF10);
  EXPECT_SHOWS(u"You have not made any changes");
}

TEST_F(PeerForms, SendFormShowsThemAlone) {
  machine.Run([this] {
    const uefi::HiiHandle handle = driver->hii_handle();
    uefi::FormBrowser2Protocol& browser = EngineFormBrowser();
    EXPECT_EQ(browser.SendForm(&browser, &handle, 1, nullptr, 0, nullptr, nullptr), Status::kSuccess);
  });
  EXPECT_HIDES(u"System Information");
  EXPECT_EQ(machine.FocusedText(), u"Turbo");
  Confirm(Key::kEscape);
  EXPECT_TRUE(machine.Returned());
}

}  // namespace
}  // namespace foyer::sim
