/*
 * Drives the driver health pages on a simulated machine and checks what they show, store and
 * repair. A HealthDriver plays the driver, and each controller added to it has a state and, if
 * given, the state that a repair leaves. The tests open rows by their text, which includes the
 * current state, so a repair shows as a changed row.
 */
#include "engine/boot/driver_health.h"

#include "board/forms/variable_list.h"
#include "platform/setup/boot_variables.h"
#include "platform/support/protocol.h"
#include "tests/frontend/setup_test.h"
#include "tests/sim/faults.h"
#include "tests/sim/health_driver.h"
#include "tests/sim/images.h"
#include "tests/sim/runtime_services.h"
#include "tests/sim/volume.h"

namespace foyer::sim {
namespace {

using enum uefi::HealthState;

class DriverHealth : public SetupTest {
 protected:
  // Needs a controller in trouble beforehand: the row's text includes the driver's state, and a
  // driver without controllers reads Healthy.
  void OpenDriver() {
    machine.EnterSetup();
    machine.Open(u"Driver Health");
    machine.Open(u"RAID Driver     Failed");
  }
};

TEST_F(DriverHealth, AControllerIsListedRepairedAndAsksForItsRestart) {
  HealthDriver driver;
  // 9 is none of the states that UEFI defines. Its row must show the name alone, which is why the
  // whole text is compared below.
  const Handle odd = driver.Add({u"Odd", uefi::HealthState{9}});
  const Handle array = driver.Add({u"Array", kRepairRequired, kRebootRequired});
  // A child on Array's own handle. The test opens the rows of Array, yet this controller must be
  // healthy at the end too.
  driver.Add({.name = u"Spare", .state = kRepairRequired, .handle = array, .child = odd});
  OpenDriver();
  EXPECT_EQ(FindShownText(u"Odd")->text, u"Odd");
  machine.Open(u"Array     Repair Required");
  EXPECT_SHOWS(u"The array was degraded.");
  machine.Press(Key::kEnter);

  machine.Open(u"Array     Reboot Required");
  EXPECT_SHOWS(u"Proceed with Sytem Reboot");
  machine.Press(Key::kEscape);
  EXPECT_FALSE(machine.WasReset());
  machine.Open(u"Array     Reboot Required");
  machine.Press(Key::kEnter);
  EXPECT_TRUE(machine.WasReset());
  EXPECT_EQ(driver.controllers[2].state, kHealthy);
}

// As an operating system can store them. Before, the driver's page listed three controllers.
TEST_F(DriverHealth, AStoredControllerCountGivesWayToTheDriversOwn) {
  machine.SetVariable(kDrvHealthCtrlCntVariable, AsBytes(uint64_t{3}));
  machine.SetVariable(board::kHealthDriverCountVariable, AsBytes(uint16_t{4}));
  HealthDriver driver;
  driver.Add({u"Array", kRepairRequired, kRebootRequired});
  OpenDriver();
  machine.Press(Key::kEnd);
  EXPECT_EQ(machine.FocusedText(), u"Array     Repair Required");
  const StoredVariable* stored =
      FindVariable(kDrvHealthCtrlCntVariable.name, &kDrvHealthCtrlCntVariable.vendor);
  ASSERT_TRUE(stored);
  // Boot service access alone: the count is neither kept over a restart nor visible to the
  // operating system. Comparing bytes checks the width too.
  EXPECT_EQ(stored->attributes, uefi::kVariableBootService);
  EXPECT_EQ(stored->value, Bytes(std::from_range, AsBytes(uint64_t{1})));
  const StoredVariable* drivers = FindVariable(board::kHealthDriverCountVariable.name);
  ASSERT_TRUE(drivers);
  EXPECT_EQ(drivers->attributes, uefi::kVariableBootService);
  EXPECT_EQ(drivers->value, Bytes(std::from_range, AsBytes(uint16_t{1})));
}

TEST_F(DriverHealth, APageWithNothingOnItSaysSo) {
  machine.EnterSetup();
  machine.Open(u"Driver Health");
  EXPECT_SHOWS(u"No driver reports its health.");
  machine.Press(Key::kEscape);

  // Added while setup runs, so the page must look for drivers again when it is reopened.
  HealthDriver driver;
  machine.Open(u"Driver Health");
  EXPECT_FALSE(machine.Shows(u"No driver reports its health."));
  machine.Open(u"RAID Driver     Healthy");
  EXPECT_SHOWS(u"None of this driver's controllers reports its health.");
}

TEST_F(DriverHealth, ARepairThatNeedsConfigurationOpensTheDriversForm) {
  HealthDriver driver;
  driver.Add({u"Array", kRepairRequired, kConfigurationRequired});
  OpenDriver();
  machine.Open(u"Array     Repair Required");
  machine.Press(Key::kEnter);
  EXPECT_SHOWS(u"Rebuild Rate");
  // Nothing was configured in the form, so the list must still ask for it.
  machine.Press(Key::kEscape);
  EXPECT_SHOWS(u"Array     Configuration Required");
}

TEST_F(DriverHealth, ADeviceThatWillNotBootIsRepairedAndTriedAgain) {
  Volume disk, unrelated({.port = 1});
  disk.Put(kRemovableMediaFile,
           RegisterProgram("os", [](Handle, uefi::SystemTable*) { return Status::kSuccess; }));
  HealthDriver driver(disk.handle());
  driver.Add({.name = u"Disk", .state = kRepairRequired, .handle = disk.handle()});
  // The disk is its own driver, which makes a cycle.
  void* opened = nullptr;
  // Agent and controller are both the disk, so a walk from the device to its driver comes back to
  // where it began. The health check has to end all the same.
  EXPECT_EQ(Boot().OpenProtocol(disk.handle(), &uefi::DiskIoProtocol::kGuid, &opened, disk.handle(),
                                disk.handle(), uefi::kOpenByDriver),
            Status::kSuccess);
  machine.PowerOn();
  EXPECT_EQ(CheckBootDeviceHealth(unrelated.path()), Status::kUnsupported);

  // The state is read at each call: LoadImage fails until the disk is repaired. The program can
  // start only if the boot repairs the disk and then loads again.
  FaultInjector = [&](std::string_view service) {
    return service == "LoadImage" && driver.controllers[0].state != kHealthy ? Status::kDeviceError
                                                                             : Status::kSuccess;
  };
  EXPECT_TRUE(machine.WaitUntil([] { return std::ranges::contains(StartedPrograms, "os"); }));
}

// Notes the controllers that are disconnected and connected again.
std::vector<std::pair<std::string, Handle>> reconnections;

TEST_F(DriverHealth, AControllerIsReconnectedOnlyWhenTheUserAgrees) {
  HealthDriver driver;
  const Handle array = driver.Add({u"Array", kReconnectRequired});
  uefi::BootServices& services = Boot();
  // The service table holds plain function pointers, so these lambdas can capture nothing and note
  // their calls in the global list.
  services.DisconnectController = [](Handle controller, Handle, Handle) EFIAPI {
    reconnections.emplace_back("disconnect", controller);
    return Status::kSuccess;
  };
  services.ConnectController = [](Handle controller, Handle*, const uefi::DevicePathProtocol*,
                                  bool recursive) EFIAPI {
    reconnections.emplace_back(recursive ? "connect all" : "connect", controller);
    return Status::kSuccess;
  };
  OpenDriver();
  reconnections.clear();  // The board connects every device before the boot.
  machine.Open(u"Array     Reconnect Required");
  EXPECT_SHOWS(u"Proceed with Reconnecting the Controller");
  machine.Press(Key::kEscape);
  EXPECT_TRUE(reconnections.empty());

  machine.Open(u"Array     Reconnect Required");
  machine.Press(Key::kEnter);
  // The recursive connect must come last, so that the controller and its children have their
  // drivers again.
  const std::vector<std::pair<std::string, Handle>> expected = {{"disconnect", array},
                                                                {"connect all", array}};
  EXPECT_EQ(reconnections, expected);
}

}  // namespace
}  // namespace foyer::sim
