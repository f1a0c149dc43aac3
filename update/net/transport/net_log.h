// Debug texts of the network client.
#pragma once

#include "platform/support/ethernet_format.h"
#include "platform/support/report.h"

namespace foyer {

// Passes a status or a result on. A failure is logged; `format` may have a %r for it.
template <class Outcome>
Outcome Logged(std::u16string_view format, Outcome outcome) {
  if (const Status status = internal::StatusOf(outcome); Failed(status)) DebugPrint(format, status);
  return outcome;
}

// `format` has four %d.
inline void LogAddress(std::u16string_view format, const Ipv4Address& address) {
  DebugPrint(format, address[0], address[1], address[2], address[3]);
}

}  // namespace foyer
