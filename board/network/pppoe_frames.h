// Turns the network stack's Ethernet frames into those of a PPPoE session, and back.
#pragma once

#include "platform/protocols/pppoe_data.h"
#include "platform/support/bytes.h"
#include "platform/support/result.h"

namespace foyer::board {

// The session frame for an IPv4 packet. Fails for one that exceeds the link's MTU. A TCP connection that the
// packet opens is made to keep within that.
Result<Bytes> Encapsulate(const ZevoPppoeData& session, ByteSpan packet);

// The plain Ethernet frame for a frame of the session that holds IPv4. Fails for every other frame.
Result<Bytes> Decapsulate(const ZevoPppoeData& session, ByteSpan frame);

// The reply to an ARP request: every other host is behind the concentrator.
Result<Bytes> AnswerArp(const ZevoPppoeData& session, ByteSpan packet);

}  // namespace foyer::board
