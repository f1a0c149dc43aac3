// Makes the widgets of page nodes, and keeps them in step with their items.
#pragma once

#include "frontend/bridge/page_node.h"

namespace foyer {

// Asks the items of a tree again, and raises the levels of those that changed. Skips what is hidden.
void RefreshPageNodeValues(PageNode& node);

// Gives the widgets of a tree what is owed to them, and makes those of new nodes. Does nothing for a page
// that has not been shown yet.
void ApplyPageNodeUpdates(PageNode& node);

// Both of the above: what to call after the data behind a tree has changed.
void RefreshPage(PageNode& node);

// For ShowPageNode: also makes the root's widget, and enters all of the page into the focus chain.
void CreatePageWidgets(PageNode& root);

void ReleasePageNodeWidgets(PageNode& node);

// For a node with `child_in_reach`, after its children moved: those that came into reach get their widgets,
// and those that left it give them back. Waits for the update under way, if any, which does the same.
void BringPageNodeChildrenInReach(PageNode& node);

// A node out of its parent's reach gets its children's widgets again, as for its being in reach.
void FillPageNode(PageNode& node);

}  // namespace foyer
