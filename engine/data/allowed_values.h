// Stored settings that no question allows. NVRAM holds what an interrupted write or another program left, so
// a stored value is shown only where its question takes it. Elsewhere the question's default takes its place
// in the live cache: a change like any other, which the change log lists and a save writes.
#pragma once

#include "engine/data/setup_tables.h"

namespace foyer {

// One of its options, or for a number one in its range and on its steps. A question of another kind, and one
// without options, takes any value.
bool AllowsNumber(const SetupControlRecord& control, uint64_t number);

// A text that a string question could hold: its characters are as many as it allows, and storable ones (no
// control character, noncharacter or half of a surrogate pair alone). A text that fills its field is whole
// without a terminator, as an edit stores one of the greatest length.
bool AllowsText(const SetupControlRecord& control, std::u16string_view text);

// For each field whose value no question on it takes, writes the default of its first question into the live
// cache, or where that is not taken either the smallest option or the nearest number that it takes, or for a
// text the empty one. Password questions keep what they hold: an erased one still asks for a password. The
// order, language, deletion and drive variables, those that are never saved, the special controls and the
// forms of drivers that the database does not describe keep what they hold. A stored table that no question
// shows and that fails its rule takes its standard default, where that passes.
void ReplaceDisallowedValues();

// Only the tables: one that fails its rule takes its standard default in the live cache, where that passes. A
// rule may weigh what the board has found since the cache was filled, such as what fan tuning found.
void ReplaceUnsoundTables();

}  // namespace foyer
