// Hands the boot logo to the operating system as an ACPI Boot Graphics Resource Table.
#pragma once

#include "platform/support/bytes.h"
#include "platform/uefi/acpi.h"

namespace foyer {

// The table as published, or null, and its key.
inline uefi::BgrtTable* PublishedBgrt = nullptr;
inline size_t PublishedBgrtKey = 0;

// Keeps a copy of the bitmap for the operating system, in boot-services data that it reclaims once it has
// read it.
void PublishBgrt(ByteSpan bitmap, size_t left, size_t top);

// Says that the logo is no longer on the screen.
void BgrtClearDisplayed();

void RemoveBgrtTable();

}  // namespace foyer
