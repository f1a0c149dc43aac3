// Hands the boot logo to the operating system as an ACPI Boot Graphics Resource Table.
#pragma once

#include "platform/support/pool.h"
#include "platform/uefi/acpi.h"

namespace foyer {

// The table as published, or null, and its key.
inline uefi::BgrtTable* PublishedBgrt = nullptr;
inline size_t PublishedBgrtKey = 0;

// The operating system reads the bitmap, so it is kept.
void PublishBgrt(PoolBuffer bitmap, size_t left, size_t top);

// Says that the logo is no longer on the screen.
void BgrtClearDisplayed();

void RemoveBgrtTable();

}  // namespace foyer
