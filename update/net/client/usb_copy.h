// Leaves a copy of a download on the USB sticks, from which the update can be repeated without a network.
#pragma once

#include <optional>
#include <string>

#include "platform/support/bytes.h"
#include "platform/support/result.h"

namespace foyer {

// The name under which an archive's entry may be copied. An entry's name comes over plain HTTP, so it must
// not choose a folder or pass for a program: none unless it ends in ".CAP".
std::optional<std::u16string> UsbCopyName(std::u16string_view entry_name);

// To the root of each volume that is directly on a USB controller of the first PCI bus. Gives the last
// status.
Status CopyFileToUSB(const std::u16string& name, ByteSpan contents);

}  // namespace foyer
