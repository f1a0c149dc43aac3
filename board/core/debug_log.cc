#include "board/core/debug_log.h"

#include <string_view>

#include "board/core/service_hooks.h"
#include "platform/hardware.h"
#include "platform/support/protocol.h"
#include "platform/uefi/status_code.h"

namespace foyer::board {
namespace {

using StringData = uefi::StatusCodeStringData;

decltype(uefi::StatusCodeProtocol::ReportStatusCode) platform_report;

Status EFIAPI Report(uint32_t type, uint32_t value, uint32_t instance, const Guid* caller,
                     const uefi::StatusCodeData* data) {
  if (type == uefi::kDebugCode && data && data->type == StringData::kGuid) {
    const auto& string = *reinterpret_cast<const StringData*>(data);
    if (string.string_type == StringData::kAscii) hardware::WriteDebugConsole(std::string_view(string.text));
  }
  return platform_report(type, value, instance, caller, data);
}

}  // namespace

void InstallDebugLog() {
  if (auto* protocol = LocateProtocol<uefi::StatusCodeProtocol>()) {
    platform_report = HookService(protocol->ReportStatusCode, Report);
  }
}

}  // namespace foyer::board
