// What the board does once Foyer is loaded.
#include "board/board.h"
#include "board/boot/boot_option_maker.h"
#include "board/core/log.h"
#include "platform/protocols/post_manager.h"
#include "platform/setup/boot_flow.h"
#include "platform/support/disks.h"
#include "platform/support/firmware_identity.h"
#include "platform/support/hob_list.h"
#include "platform/support/protocol.h"
#include "platform/uefi/block_io.h"

namespace foyer::board {
namespace {

void ConnectDevices() {
  for (const Handle handle : AllHandles())
    IgnoreStatus(Boot().ConnectController(handle, nullptr, nullptr, /*recursive=*/true));
}

// Seen on the text screen only.
void PrintSummary(const PostManagerProtocol& post) {
  const auto print = [&post](std::u16string_view format, const auto&... arguments) {
    IgnoreStatus(post.DisplayMessage(WideFormat(format, arguments...).c_str()));
  };
  const auto [model, version, date] = RunningFirmware();
  print(u"%s, firmware %s of %s", model, version, date);
  print(u"");
  for (const Handle handle : LocateHandles(uefi::BlockIoProtocol::kGuid)) {
    const std::optional<std::u16string> size = GetDeviceSizeText(DevicePathOf(handle));
    if (size && GetWholeDiskHandle(handle) == handle) print(u"%s%s", DiskName(handle), *size);
  }
  print(u"");
  print(u"Press DEL or F2 for setup, F8 for the boot menu");
}

}  // namespace

Status RunBootPhase() {
  const auto* post = LocateProtocol<PostManagerProtocol>();
  if (!post) return Status::kNotFound;
  ConnectDevices();
  CreateBootOptions();
  PrintSummary(*post);
  // It replaces whatever is stored, so only a full store refuses it; setup then opens the update only when
  // entered.
  if (IsUpdateBoot()) IgnoreStatus(WriteBootFlowVariable(BootFlowCode::kFirmwareUpdate));
  Log(u"firmware %s", RunningFirmware().version);
  Log(u"running POST");
  // It returns when a fast boot is called off, and then wants a full one.
  while (true) IgnoreStatus(post->RunBootFlow());
}

}  // namespace foyer::board
