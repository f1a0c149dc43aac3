// Turns a static position-independent ELF program into a UEFI image.
#pragma once

#include "platform/support/bytes.h"
#include "tools/pe/pe_format.h"

namespace foyer::tools {

// `package_list`, unless empty, becomes the image's "HII" resource.
Bytes BuildPeImage(ByteSpan elf, pe::Subsystem subsystem, ByteSpan package_list);

}  // namespace foyer::tools
