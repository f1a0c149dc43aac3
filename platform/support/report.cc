#include "platform/support/report.h"

#include "platform/hardware.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"

namespace foyer {
namespace {

Status Report(uint32_t type, uint32_t value, const uefi::StatusCodeData* data) {
  auto* protocol = LocateProtocol<uefi::StatusCodeProtocol>();
  return protocol ? protocol->ReportStatusCode(type, value, 0, nullptr, data) : Status::kNotFound;
}

}  // namespace

Status ReportStatus(uint32_t type, uint32_t value) { return Report(type, value, nullptr); }

void ReportDebugText(std::u16string_view text) {
  using Data = uefi::StatusCodeStringData;
  const std::string ascii = Narrow(text);
  const Data data{.header = {sizeof data.header, sizeof data - sizeof data.header, Data::kGuid},
                  .string_type = Data::kAscii,
                  .text = ascii.c_str()};
  IgnoreStatus(Report(uefi::kDebugCode, uefi::kSoftwareDxeDriver, &data.header));
}

void Panic(std::string_view reason, uint32_t operation) {
  for (const std::string_view text : std::array<std::string_view, 3>{"Foyer halted: ", reason, "\n"}) {
    hardware::WriteDebugConsole(text);
  }
  IgnoreStatus(
      ReportStatus(uefi::kErrorCode | uefi::kErrorUnrecovered, uefi::kSoftwareDxeDriver | operation));
  hardware::Halt();
}

}  // namespace foyer
