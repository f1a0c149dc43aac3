#include "engine/forms/browser/driver_call.h"

#include "engine/forms/page_lookup.h"
#include "platform/support/protocol.h"

namespace foyer {

Result<uefi::HiiConfigAccessProtocol*> GetConfigAccess(HiiHandle handle) {
  auto* access = HandleProtocol<uefi::HiiConfigAccessProtocol>(TRY(GetDriverHandle(handle)));
  if (!access) return Status::kUnsupported;
  return access;
}

}  // namespace foyer
