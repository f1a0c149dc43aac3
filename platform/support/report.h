// Status codes and debug texts.
#pragma once

#include "platform/support/result.h"
#include "platform/support/wide_format.h"
#include "platform/uefi/status_code.h"

namespace foyer {

Status ReportStatus(uint32_t type, uint32_t value);

void ReportDebugText(std::u16string_view text);

// Formats as WideFormat does and reports the text as a debug status code.
template <class... Arguments>
void DebugPrint(std::u16string_view format, const Arguments&... arguments) {
  constexpr size_t kDebugTextSize = 2008;
  ReportDebugText(WideFormatN(kDebugTextSize, format, arguments...));
}

// For a state that nothing can recover from: reports it and halts. Does not allocate.
[[noreturn]] void Panic(std::string_view reason, uint32_t operation = uefi::kIllegalSoftwareState);

}  // namespace foyer
