/*
 * Installs a converter that writes each node of a device path as numbers and hex digits and
 * returns the text in pool memory.
 */
#include "tests/sim/device_path_to_text.h"

#include "platform/support/device_path.h"
#include "platform/support/hex_text.h"
#include "platform/support/protocol.h"
#include "platform/support/wide_format.h"
#include "tests/sim/memory.h"

namespace foyer::sim {
namespace {

char16_t* EFIAPI PathToText(const uefi::DevicePathProtocol* raw, bool, bool) {
  if (!raw) return nullptr;
  const DevicePath path = DevicePathCopy(raw);
  std::u16string text;
  for (const DevicePathNode& node : path.nodes()) {
    // Only later nodes get a slash: a node 1,1 without payload, followed by 2,3 with the byte AB,
    // gives "Path(1,1,)/Path(2,3,ab)".
    text += WideFormat(u"%sPath(%d,%d,%s)", text.empty() ? u"" : u"/", std::to_underlying(node.kind.type),
                       node.kind.subtype, BytesToLowerHexText(node.payload));
  }
  return PoolText(text);
}

}  // namespace

void ProvideDevicePathToText() {
  static uefi::DevicePathToTextProtocol converter{.ConvertDevicePathToText = PathToText};
  Handle handle = nullptr;
  IgnoreStatus(InstallProtocol<uefi::DevicePathToTextProtocol>(handle, &converter));
}

}  // namespace foyer::sim
