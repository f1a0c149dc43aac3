// Gets an adapter's addresses from a DHCP server.
#pragma once

#include "update/net/transport/ip_link.h"

namespace foyer {

// kTimeout after 11 seconds. The lease is not kept in the stack, so there is nothing to stop later.
Result<IpLink> Cable_Init(Handle adapter);

}  // namespace foyer
