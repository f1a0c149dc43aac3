// Names the devices of the BBS table.
#pragma once

#include "engine/boot/legacy_groups.h"

namespace foyer {

// At most 50 characters. An index beyond the table gives the name of an entry about which nothing is known.
std::u16string LegacyDeviceName(uint16_t index, const BbsInfo& bbs);

}  // namespace foyer
