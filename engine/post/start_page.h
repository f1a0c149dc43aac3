// Chooses the page that setup opens with.
#pragma once

#include "platform/uefi/hii_config.h"

namespace foyer {

// Asks for setup, on the first page of that form in a formset of that class. Does nothing when there is none.
void SelectSetupStartPage(uint16_t formset_class, uint16_t subclass, uefi::FormId form);

}  // namespace foyer
