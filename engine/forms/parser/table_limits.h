// The sizes from which the tables count as too large. Reaching one shows a box; the parse goes on.
#pragma once

#include <cstddef>

namespace foyer {

void WarnOfVariableCount(size_t count);
void WarnOfControlCount(size_t count_on_page);

}  // namespace foyer
