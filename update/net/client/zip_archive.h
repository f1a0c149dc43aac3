// Unpacks the first entry of a ZIP file.
#pragma once

#include <string>

#include "platform/support/pool.h"

namespace foyer {

struct NamedFile {
  std::u16string name;  // As the archive has it: it may be any path.
  PoolBuffer contents;
};

// kInvalidParameter for a header that does not fit the file or a name that is empty or over 127 characters,
// kUnsupported unless the entry is deflated, kCrcError for damaged data.
Result<NamedFile> UnzipRom(ByteSpan archive);

}  // namespace foyer
