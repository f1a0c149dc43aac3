// The one DNS question that we ask, and its answer (RFC 1035).
#pragma once

#include <string_view>

#include "platform/support/bytes.h"
#include "platform/support/ethernet_format.h"
#include "platform/support/result.h"

namespace foyer {

// Asks for the host's IPv4 address. kInvalidParameter for an empty label, one of more than 31 characters, or
// a query of more than 128 bytes.
Result<Bytes> BuildDnsQuery(uint16_t transaction_id, std::string_view host);

// The first address in the reply to that query. Anything else is kNotFound.
Result<Ipv4Address> ParseDnsAnswer(ByteSpan query, ByteSpan reply);

}  // namespace foyer
