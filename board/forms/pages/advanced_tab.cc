// The processor's features, the board's devices, and the way to other drivers' forms.
#include "board/forms/pages/pages.h"

namespace foyer::board::pages {
namespace {

Row Processor() {
  return Submenu(kProcessor, kProcessorForm,
                 {
                     Switch(kVirtualization, kPlatform.virtualization).NeedsReset(),
                     Switch(kMultithreading, kPlatform.multithreading).NeedsReset(),
                     Choice(kActiveCores, kPlatform.active_cores, AutoOrNumber(1, 8)).NeedsReset(),
                     Switch(kIdleStates, kPlatform.idle_states).NeedsReset(),
                 });
}

Row Storage() {
  const Condition off = Is(kPlatform.sata, false);
  return Submenu(
      kStorage, kStorageForm,
      {
          Switch(kSata, kPlatform.sata).Help(kDeviceHelp).NeedsReset(),
          Choice(kSataMode, kPlatform.sata_mode, {{"AHCI", SataMode::kAhci}, {"RAID", SataMode::kRaid}})
              .GreyedIf(off)
              .NeedsReset(),
          Switch(kHotPlug, kPlatform.sata_hot_plug).GreyedIf(off).NeedsReset(),
          InvertedSwitch(kListDrives, kSetup[SetupByte::kHideStorageList]),
      });
}

Row Devices() {
  return Submenu(kDevices, kDevicesForm,
                 {
                     Switch(kAudio, kPlatform.audio).Help(kDeviceHelp).NeedsReset(),
                     Switch(kEthernet, kPlatform.ethernet).Help(kDeviceHelp).NeedsReset(),
                     Switch(kNetworkStackSwitch, kNetworkStack.enabled)
                         .GreyedIf(Is(kPlatform.ethernet, false))
                         .NeedsReset(),
                     Switch(kSerialPort, kPlatform.serial_port).Help(kDeviceHelp).NeedsReset(),
                     Number(kSerialAddress, kPlatform.serial_address, 0x2E8, 0x3F8)
                         .Hexadecimal()
                         .Step(8)
                         .HiddenIf(Is(kPlatform.serial_port, false))
                         .NeedsReset(),
                 });
}

Row PciExpress() {
  constexpr int64_t kGibibyte = int64_t{1} << 30;
  const Condition low_only = Is(kPlatform.above_4g, false);
  return Submenu(kPciExpress, kPciForm,
                 {
                     Choice(kLinkSpeed, kPlatform.link_generation,
                            {{kAuto, kAutomatic}, {"Gen 1", 1}, {"Gen 2", 2}, {"Gen 3", 3}, {"Gen 4", 4}})
                         .NeedsReset(),
                     Switch(kAbove4G, kPlatform.above_4g).NeedsReset(),
                     Number(kHighWindowBase, kPlatform.high_window_base, 4 * kGibibyte, 1024 * kGibibyte)
                         .Hexadecimal()
                         .Step(kGibibyte)
                         .HiddenIf(low_only)
                         .NeedsReset(),
                     Switch(kResizableBar, kPlatform.resizable_bar).GreyedIf(low_only).NeedsReset(),
                 });
}

Row Usb() {
  return Submenu(kUsb, kUsbForm,
                 {
                     Switch(kLegacyUsb, kPlatform.legacy_usb).NeedsReset(),
                     Switch(kUsbStorage, kPlatform.usb_storage).NeedsReset(),
                 });
}

Row Power() {
  const Condition no_alarm = Is(kPlatform.wake_by_alarm, false);
  return Submenu(
      kPower, kPowerForm,
      {
          Choice(kAfterPowerLoss, kPlatform.after_power_loss,
                 {{kStayOff, PowerLossAction::kStayOff},
                  {kPowerOn, PowerLossAction::kPowerOn},
                  {kLastState, PowerLossAction::kLastState}}),
          Checkbox(kWakeOnLan, kPlatform.wake_on_lan).GreyedIf(Is(kPlatform.ethernet, false)),
          Switch(kWakeByAlarm, kPlatform.wake_by_alarm),
          Number(kWakeHour, kPlatform.wake_hour, 0, 23).Help(kWakeByAlarmHelp).HiddenIf(no_alarm),
          Number(kWakeMinute, kPlatform.wake_minute, 0, 59).Help(kWakeByAlarmHelp).HiddenIf(no_alarm),
      });
}

// The driver names each driver and each of its controllers.
Row DriverHealth() {
  return Submenu(kDriverHealth, kHealthForm,
                 {
                     Label(kNoHealthReports).HiddenIf(!Is(state::kHealthDriverCount, 0)),
                     Submenu(kControllers, kHealthControllersForm,
                             {
                                 Label(kNoControllerReports).HiddenIf(!Is(state::kHealthControllerCount, 0)),
                                 Link(kControllers).Repeated(state::kHealthControllerCount),
                             })
                         .Help(kDriverHealthHelp)
                         .Repeated(state::kHealthDriverCount),
                 });
}

}  // namespace

Row AdvancedTab() {
  return Submenu(kAdvanced, kAdvancedForm,
                 {
                     Choice(kPrimaryDisplay, kPlatform.primary_display,
                            {{kAuto, DisplayChoice::kAutomatic},
                             {kIntegratedGraphics, DisplayChoice::kIntegrated},
                             {kGraphicsCard, DisplayChoice::kSlot}})
                         .NeedsReset(),
                     Switch(kIommu, kPlatform.iommu).NeedsReset(),
                     Separator(),
                     Processor(),
                     Storage(),
                     Devices(),
                     PciExpress(),
                     Usb(),
                     Power(),
                     DriverHealth(),
                     Heading(kOtherDrivers).HiddenIf(Is(state::kDriverPageCount, 0)),
                     Link(kOtherDrivers).Repeated(state::kDriverPageCount),
                     Link(kOtherDrivers).Repeated(state::kDriverEntryCount),
                 });
}

}  // namespace foyer::board::pages
