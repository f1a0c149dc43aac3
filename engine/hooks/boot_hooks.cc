#include "engine/hooks/boot_hooks.h"

#include "engine/boot/boot_image.h"
#include "engine/boot/boot_launch.h"
#include "engine/boot/legacy_groups.h"
#include "platform/protocols/boot_peers.h"
#include "platform/setup/boot_variables.h"
#include "platform/support/disks.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/uefi/block_io.h"
#include "platform/uefi/file_system.h"

namespace foyer {

void CallKeyPollPeer() {
  if (auto* peer = LocateProtocol<KeyPollPeerProtocol>()) IgnoreStatus(peer->Poll(peer, 0));
}

void CallSetupEntryPeer() {
  if (const auto* peer = LocateProtocol<OsBootPolicyProtocol>()) peer->OnSetupEntry();
}

void CallBootPeerBefore() {
  if (const auto* peer = LocateProtocol<StartImageHookProtocol>()) IgnoreStatus(peer->BeforeStart());
}

void CallBootPeerAfter() {
  if (const auto* peer = LocateProtocol<StartImageHookProtocol>()) IgnoreStatus(peer->AfterReturn());
}

void LaunchFixedDiskBootManager() {
  const auto* peer = LocateProtocol<OsBootPolicyProtocol>();
  OsBootPolicy policy{};
  if (!peer || Failed(peer->GetPolicy(&policy)) || policy.enabled != 1 || !peer->AppliesToThisBoot()) return;

  const std::u16string file = u"EFI\\" + TextIn(AsBytes(policy.directory)) + u"\\Boot\\bootmgfw.efi";
  for (const Handle volume : LocateHandles(uefi::SimpleFileSystemProtocol::kGuid)) {
    const auto* disk = HandleProtocol<uefi::BlockIoProtocol>(volume);
    if (!disk || disk->media->removable || !VolumeHoldsFile(volume, file.c_str())) continue;
    if (const Result<Handle> image = LoadImageAt(BuildFileDevicePath(volume, file))) {
      SignalProtocolGuid(BeforeStartImageGuid);
      IgnoreStatus(Boot().StartImage(*image, nullptr, nullptr));
    }
  }
}

void DeleteLastBoot() { IgnoreStatus(DeleteVariable({u"LastBoot", BbsPopupVariableGuid})); }

void RetryLegacyGroupDevices() {
  const Result<uint16_t> current = ReadVariable<uint16_t>(kBootCurrentVariable);
  const BootOptionRecord* option = current ? FindBootOption(*current) : nullptr;
  if (!option || !option->legacy() || !GetBbsInfo()) return;
  auto* bios = LocateProtocol<LegacyBiosProtocol>();
  for (size_t device = 1; device < option->devices.size(); ++device)
    IgnoreStatus(bios->LegacyBoot(bios, option->path().get(), 0, nullptr));
}

}  // namespace foyer
