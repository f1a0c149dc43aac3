#include "update/net/client/usb_copy.h"

#include <algorithm>

#include "platform/support/device_path.h"
#include "platform/support/open_file.h"
#include "platform/support/protocol.h"
#include "platform/support/report.h"
#include "platform/support/text.h"

namespace foyer {
namespace {

constexpr std::u16string_view kImageExtension = u".CAP";

bool IsOnUsbPort(Handle volume) {
  constexpr uefi::NodeKind kStart[] = {uefi::kAcpiNode, uefi::kPciNode, uefi::kUsbNode};
  const DevicePath path = DevicePathOf(volume);
  const std::vector<DevicePathNode> nodes = path.nodes();
  return std::ranges::mismatch(kStart, nodes, {}, {}, &DevicePathNode::kind).in1 == std::end(kStart);
}

Status ReplaceFile(Handle volume, const std::u16string& name, ByteSpan contents) {
  constexpr uint64_t kMode = uefi::kFileModeRead | uefi::kFileModeWrite;
  const OpenFile root = TRY(OpenVolumeRoot(volume));
  // A longer file of that name would keep its tail.
  if (Result<OpenFile> old = OpenFileIn(*root, name, kMode)) {
    uefi::FileProtocol* file = old->release();
    if (file->Delete(file) != Status::kSuccess) return Status::kAccessDenied;
  }
  const OpenFile file = TRY(OpenFileIn(*root, name, kMode | uefi::kFileModeCreate));
  size_t size = contents.size();
  return file->Write(file.get(), &size, contents.data());
}

}  // namespace

std::optional<std::u16string> UsbCopyName(std::u16string_view entry_name) {
  const std::u16string_view name = entry_name.substr(entry_name.find_last_of(u"\\/") + 1);
  const std::u16string_view extension = name.substr(std::min(name.rfind(u'.'), name.size()));
  if (!std::ranges::equal(extension, kImageExtension, {}, ToUpperAscii)) return std::nullopt;
  return u'\\' + std::u16string(name);
}

Status CopyFileToUSB(const std::u16string& name, ByteSpan contents) {
  DebugPrint(u"CopyFileToUSB\n");
  Status status = Status::kNotFound;
  for (const Handle volume : LocateHandles(uefi::SimpleFileSystemProtocol::kGuid)) {
    if (!IsOnUsbPort(volume)) continue;
    status = ReplaceFile(volume, name, contents);
    DebugPrint(u"QRW #4 FileHandleWrite Status = %r\n", status);
  }
  return status;
}

}  // namespace foyer
