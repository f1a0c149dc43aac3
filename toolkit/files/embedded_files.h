// The files that are compiled into the driver.
#pragma once

#include <optional>
#include <string_view>

#include "platform/support/bytes.h"

namespace foyer {

// Latin and Cyrillic: what setup is shown in when no font file can be read.
inline constexpr std::string_view kEmbeddedFontName = "DroidSans.ttf";

std::optional<ByteSpan> FindEmbeddedFile(std::string_view name);

}  // namespace foyer
