// Steps through the ASCII texts that a server sends. Each function consumes from the front of `text`.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/support/bytes.h"
#include "platform/support/text.h"

namespace foyer {

inline std::string_view AsText(ByteSpan bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// False, with nothing consumed, when the mark does not occur.
inline bool SkipPast(std::string_view& text, std::string_view mark) {
  const size_t found = text.find(mark);
  if (found == text.npos) return false;
  text.remove_prefix(found + mark.size());
  return true;
}

// Up to the separator, which is consumed too, or to the end.
inline std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view field = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(field.size() + 1, text.size()));
  return field;
}

// The digits after any blanks and tabs. None give 0, too many give UINT32_MAX.
inline uint32_t DecimalValue(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
  uint64_t value = 0;
  for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1)) {
    value = std::min<uint64_t>(value * 10 + (text.front() - '0'), UINT32_MAX);
  }
  return value;
}

}  // namespace foyer
