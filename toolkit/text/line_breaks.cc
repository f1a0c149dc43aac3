#include "toolkit/text/line_breaks.h"

#include <algorithm>
#include <string_view>

namespace foyer {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

// Scripts whose characters stand each on their own: radicals and symbols, kana, bopomofo, the unified
// ideographs with their extensions, and the full-width forms. Hangul is written with spaces and keeps its
// words whole.
constexpr Range kIdeographicRanges[] = {
    {U'\u2E80', U'\u2FFF'}, {U'\u3000', U'\u303F'}, {U'\u3040', U'\u30FF'},         {U'\u3100', U'\u312F'},
    {U'\u3190', U'\u31FF'}, {U'\u3400', U'\u4DBF'}, {U'\u4E00', U'\u9FFF'},         {U'\uF900', U'\uFAFF'},
    {U'\uFF00', U'\uFF60'}, {U'\uFFE0', U'\uFFE6'}, {U'\U00020000', U'\U0003FFFF'},
};

// Marks that belong to the character before them: closing brackets and quotes, stops and commas, the small
// kana, the prolonged sound mark and the iteration marks. A line never starts with one.
constexpr std::u32string_view kNoLineStart =
    U")]}>,.:;!?%\u2019\u201D\u2026\u3001\u3002\u3005\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019"
    U"\u301F\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u309D\u309E\u30A1\u30A3\u30A5"
    U"\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\u30FB\u30FC\u30FD\u30FE\uFF01\uFF05\uFF09"
    U"\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF63";

// Opening brackets and quotes belong to what follows them. A line never ends with one.
constexpr std::u32string_view kNoLineEnd =
    U"([{<\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301D\uFF08\uFF3B\uFF5B\uFF62";

bool IsIdeographic(char32_t character) {
  return std::ranges::any_of(
      kIdeographicRanges, [&](Range range) { return character >= range.first && character <= range.last; });
}

}  // namespace

bool MayBreakBetween(char32_t before, char32_t after) {
  if (!IsIdeographic(before) && !IsIdeographic(after)) return false;
  return !kNoLineStart.contains(after) && !kNoLineEnd.contains(before);
}

}  // namespace foyer
