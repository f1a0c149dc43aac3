// Rewrites an HII string, for texts that a peer reads by their id. A page needs none of this: see TextSource.
#pragma once

#include "engine/forms/hii_strings.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"

namespace foyer {

// Sets the string in every language of the package, and stops at the first that fails.
template <class... Arguments>
Status HiiSetFormattedString(HiiHandle package, StringId id, std::u16string_view format,
                             const Arguments&... arguments) {
  const std::u16string text = WideFormat(format, arguments...);
  const std::string languages = TRY(HiiSupportedLanguages(package));
  for (const std::string_view language : Split(languages, ';')) {
    if (HiiSetString(package, id, language, text) == kNoString) return Status::kDeviceError;
  }
  return Status::kSuccess;
}

}  // namespace foyer
