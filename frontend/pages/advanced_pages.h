// The engine's pages as nodes of the advanced mode. A page gets its nodes, and then its widgets, when it is
// shown; once out of sight it gives both back, and is built again from the engine's records when it is next
// shown.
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
// Of all pages but these two: the one to be shown and the one that may still fade out.
void RemovePageNodesExcept(PageIndex shown, PageIndex leaving);

// Expands the page's templates again. True when that, or anything else, gave it other rows.
bool RebuildPageNodes(AdvancedPage& page);

}  // namespace foyer
