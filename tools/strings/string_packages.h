// Turns strings into HII packages.
#pragma once

#include "platform/support/bytes.h"
#include "tools/strings/string_source.h"

namespace foyer::tools {

// One string package for each language, one after the other. String 1 is the language's own name.
Bytes BuildStringPackages(const StringTable& table);

// Puts the list header and the end package around `packages`.
Bytes BuildPackageList(const uefi::Guid& guid, ByteSpan packages);

}  // namespace foyer::tools
