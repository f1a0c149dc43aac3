// The links on the engine's root page, which lead to the top-level pages and to each driver's first page.
#pragma once

#include "engine/data/setup_tables.h"

namespace foyer {

// Binds the links that the database itself has there. Comes first in a parse.
void BindDatabaseRootLinks();

// Whether a database page is one of the main form set's tabs.
bool NeedsRootLink(const SetupPageRecord& page);

void AddRootLink(const SetupPageRecord& target);
void RemoveRootLinks(HiiHandle handle);

}  // namespace foyer
