// Builds the standard and the manufacturing defaults: StandardDefaults and ManufacturingDefaults.
#pragma once

#include "engine/data/setup_tables.h"
#include "engine/data/variable_cache.h"

namespace foyer {

// Each set is the stored values, overridden by the controls' defaults and then by the board's factory image.
// Only the standard set has orders, and only those for which the board keeps a default.
Status LoadDefaultSets();

// Whether the variable holds a count or a state rather than a setting. No defaults may overwrite it: the
// forms would show options, drivers or keys that are no longer there.
bool DescribesMachine(VariableIndex index);

// The language that storage held at the last LoadDefaultSets, with its NUL; empty when there was none.
ByteSpan StoredLanguageCopy();

// Adds the defaults of a page that appeared while setup runs. Variables from `old_count` on are new: those
// for which storage has nothing get their defaults in the live cache too.
void ApplyPageDefaultsToSets(const SetupPageRecord& page, size_t old_count);

// Parses the forms and rebuilds both sets and the live cache; gives the password variable its full size.
Status ReloadSetupData();

}  // namespace foyer
