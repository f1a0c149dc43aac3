// Brings the tables, the caches and the front end up to date with one driver's forms.
#pragma once

#include "engine/data/setup_tables.h"

namespace foyer {

// Builds the pages from the forms that the handle has now, in place of those it had.
void ReparseHandle(HiiHandle handle);

// For a package list that is gone. Also forgets the handle and frees its variables.
void RemoveHandlePages(HiiHandle handle);

// Ends a batch of the above.
void FinishPageChanges();

}  // namespace foyer
