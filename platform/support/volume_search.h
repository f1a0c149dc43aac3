// Finds a section of a file in an image that is made of firmware volumes, without opening them as volumes.
#pragma once

#include <optional>
#include <vector>

#include "platform/support/pool.h"
#include "platform/uefi/firmware_volume.h"

namespace foyer {

struct FoundSection {
  ByteSpan data;                     // Without its header. Lies in the image or in `unpacked`.
  std::vector<PoolBuffer> unpacked;  // What had to be unpacked on the way.
};

// With a `file`, searches the volumes that start on the 4 KiB boundaries of `bytes`, and those nested in
// them, and then that file's sections. Without one, `bytes` is a run of sections. Compressed and GUID-defined
// sections are opened. No size is trusted: a walk that meets a wrong one, or nests deeper than 16, finds
// nothing.
Result<FoundSection> FfsFindSection(ByteSpan bytes, const std::optional<uefi::Guid>& file,
                                    uefi::SectionType type);

}  // namespace foyer
