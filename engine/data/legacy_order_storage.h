// The default and the saving of the legacy device order.
#pragma once

#include "platform/support/pool.h"

namespace foyer {

// The groups of the default order, arranged like those of the stored one. When they do not pair up, the
// stored order is its own default. Fails without a Legacy BIOS, for orders of different sizes and for a
// malformed default.
Result<Bytes> MatchDefaultLegacyOrder(ByteSpan default_order);

// Packs the cached groups in the order of the stored "BootOrder", and stores them and the disabled devices.
void SaveLegacyDevOrder(PoolBuffer& cached_order);

}  // namespace foyer
