// Reads files of the firmware volumes that the platform has opened.
#pragma once

#include "platform/support/pool.h"
#include "platform/support/services.h"
#include "platform/uefi/firmware_volume.h"

namespace foyer {

// A section's data, without its header.
Result<PoolBuffer> ReadFvSection(uefi::FirmwareVolume2Protocol& volume, const Guid& file,
                                 uefi::SectionType type, size_t instance = 0);

// The raw section of a file, from the first volume that has it.
Result<PoolBuffer> ReadFvRawSection(const Guid& file);

}  // namespace foyer
