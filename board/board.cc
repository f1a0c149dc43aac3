/*
 * Brings the machine from the image's entry point to the boot phase. BoardEntry stores the system
 * table and calls Run, which installs what the platform provides, then dispatches the firmware
 * volume from flash, then starts the boot phase. TRY hands the first failure up to BoardEntry,
 * which logs it and halts.
 */
#include "board/board.h"

#include "board/boot/boot_option_maker.h"
#include "board/console/console_protocols.h"
#include "board/core/debug_log.h"
#include "board/core/flash_chip.h"
#include "board/core/log.h"
#include "board/core/shadow_variables.h"
#include "board/forms/board_forms.h"
#include "board/images/image_service.h"
#include "board/monitor/monitor_protocols.h"
#include "board/network/network.h"
#include "board/pointer/pointer_device.h"
#include "platform/support/protocol.h"
#include "platform/uefi/dxe_services.h"

namespace foyer {
namespace board {

Status InstallPlatform(Handle /*image*/) {
  InstallDebugLog();
  InstallShadowVariables();
  RemovePlatformMenuOption();
  TRY(InstallConsoleProtocols());
  TRY(InstallPointerDevice());
  TRY(InstallImageService());
  TRY(InstallNetworkSupport());
  TRY(PublishForms());
  return InstallMonitorProtocols();
}

Status DispatchFirmware() {
  auto* dxe = static_cast<uefi::DxeServices*>(FindConfigTable(uefi::DxeServices::kGuid));
  if (!dxe) return Status::kUnsupported;
  const FlashChip chip = TRY(FlashChip::Find());
  PoolBuffer volume = TRY(chip.ReadVolume());
  Handle handle = nullptr;
  TRY(dxe->ProcessFirmwareVolume(volume.data(), volume.size(), &handle));
  // Given up only after ProcessFirmwareVolume has succeeded; until then the buffer still belongs
  // to this function.
  volume.Release();  // The firmware reads its files from there from now on.
  RefreshMachineFacts();
  const uint64_t start = hardware::ReadTimeStampCounter();
  TRY(dxe->Dispatch());
  // The ticks cover Dispatch alone, not the reading of the flash. The start-up benchmark finds
  // this line and the "started after" line by their wording, so a change here has to be made there
  // too.
  Log(u"firmware volume dispatched in %ld ticks", hardware::ReadTimeStampCounter() - start);
  return Status::kSuccess;
}

namespace {

Status Run(Handle image) {
  // A timeout of 0 switches the firmware's watchdog off, which could otherwise reset the machine
  // while the user sits in setup.
  IgnoreStatus(Boot().SetWatchdogTimer(0, 0, 0, nullptr));
  TRY(InstallPlatform(image));
  TRY(DispatchFirmware());
  return RunBootPhase();
}

}  // namespace
}  // namespace board

Status EFIAPI BoardEntry(Handle image, uefi::SystemTable* system_table) {
  SetSystemTable(system_table);
  board::Log(u"started after %ld ticks", hardware::ReadTimeStampCounter());
  // Returning would unload code that installed protocols point to.
  board::Log(u"cannot go on: %r", board::Run(image));
  // Reached whenever Run returns, whatever its status.
  hardware::Halt();
}

}  // namespace foyer
