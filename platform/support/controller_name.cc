#include "platform/support/controller_name.h"

#include "platform/support/protocol.h"
#include "platform/uefi/component_name.h"
#include "platform/uefi/disk_io.h"

namespace foyer {
namespace {

std::optional<std::u16string> AskDriver(Handle driver, Handle controller, Handle child) {
  uefi::ComponentNameProtocol* current = HandleProtocol<uefi::ComponentName2Protocol>(driver);
  uefi::ComponentNameProtocol* older = HandleProtocol<uefi::ComponentNameProtocol>(driver);
  const std::pair<uefi::ComponentNameProtocol*, const char*> attempts[] = {
      {current, "en-US"}, {current, "en"}, {older, "eng"}};
  for (const auto& [protocol, language] : attempts) {
    const char16_t* name = nullptr;
    if (protocol && Succeeded(protocol->GetControllerName(protocol, controller, child, language, &name)) &&
        name)
      return name;
  }
  return std::nullopt;
}

std::optional<std::u16string> AskDriversOf(const Guid& protocol, Handle controller, Handle child) {
  for (const auto& entry : OpenersOf(controller, protocol)) {
    const bool manages = child
                             ? (entry.attributes & uefi::kOpenByChildController) && entry.controller == child
                             : (entry.attributes & uefi::kOpenByDriver) != 0;
    if (!manages) continue;
    if (auto name = AskDriver(entry.agent, controller, child)) return name;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::u16string> GetControllerName(Handle controller, Handle child) {
  for (const Guid& protocol : ProtocolsOn(controller)) {
    // Its users are file systems, which name the volume rather than the device.
    if (protocol == uefi::DiskIoProtocol::kGuid) continue;
    if (auto name = AskDriversOf(protocol, controller, child)) return name;
  }
  return std::nullopt;
}

}  // namespace foyer
