// The controls below a menu tab, as a tree from which favourites are chosen.
#pragma once

#include <vector>

#include "engine/data/setup_tables.h"

namespace foyer {

struct SetupTreeItem {
  SharedControl control;
  std::vector<SetupTreeItem> children = {};  // Of a reference: the controls of its target.
};

// Leaves out templates and what is only text. A reference that leads nowhere, or back up its own branch, has
// no children.
std::vector<SetupTreeItem> BuildSetupTree(PageIndex page);

}  // namespace foyer
