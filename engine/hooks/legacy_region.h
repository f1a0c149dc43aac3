// The copies of the ACPI and SMBIOS entry points in the legacy BIOS's segments.
#pragma once

namespace foyer {

// Has them made before a UEFI boot.
void PrepareAcpiOnBoot();

// Wipes the ACPI one again, since a legacy BIOS brings its own.
void ClearMemoryBeforeLegacyBoot();

}  // namespace foyer
