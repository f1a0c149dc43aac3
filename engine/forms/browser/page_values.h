// Saves, discards or resets the values of one page.
#pragma once

#include "engine/data/setup_tables.h"
#include "engine/data/variable_cache.h"

namespace foyer {

// These cover the pages that it links to as well, and leave out the language and the order variables. Other
// edits in the same variables stay as they are.
void SavePageVariables(PageIndex page);
void ReloadPageVariables(PageIndex page);

// Gives the controls on the page of a reset button their defaults of that store.
Status ApplyPageDefaults(const SetupControlRecord& button, uefi::DefaultId store);

// What storage holds, with the defaults of the forms over the config-routed variables. `store` is
// uefi::kStandardDefaultId or uefi::kManufacturingDefaultId.
Result<VarCache> FillRoutedDefaults(uefi::DefaultId store);

}  // namespace foyer
