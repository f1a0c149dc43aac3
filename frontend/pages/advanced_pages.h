// The engine's pages as nodes of the advanced mode. A page gets its widgets when it is first shown.
#pragma once

#include "frontend/pages/control_row.h"

namespace foyer {

struct AdvancedPage {
  PageIndex index;
  NodeRef node = {};
  NodeRef list = {};
  std::vector<SharedRow> rows = {};
  bool has_back_row = false;
};

// Skips the pages that exist already, and those that are never shown.
void BuildPageTreeRange(PageIndex first, PageIndex end);

// Null when it is not built. The pointer lasts until the page is removed.
AdvancedPage* FindAdvancedPageNode(PageIndex page);
void RemovePageNodes(PageIndex page);

// Expands the page's templates again. True when that, or anything else, gave it other rows.
bool RebuildPageNodes(AdvancedPage& page);

}  // namespace foyer
