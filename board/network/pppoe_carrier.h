// Sits between the adapters and the platform's network stack, which knows nothing of PPPoE.
#pragma once

#include "platform/protocols/pppoe_data.h"

namespace foyer::board {

// Whenever the record is active, the IPv4 packets of the adapter that it names travel inside the session, and
// its ARP requests are answered here. All other frames pass untouched. The record must stay valid.
void CarryIpv4InPppoe(const ZevoPppoeData& session);

}  // namespace foyer::board
