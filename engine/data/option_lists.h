// Gives a control the options that are known only at run time.
//
// Each changes the record, so call them on an instance of a template, not on the template itself.
#pragma once

#include "engine/data/setup_tables.h"
#include "platform/setup/special_actions.h"

namespace foyer {

// An engine string that holds `name` in every language. Strings are never freed, so each name gets only one.
StringId NameToken(const std::u16string& name);

// The visible options of the table, then "Disabled".
void FillBootOrderOptions(SetupControlRecord& control);
void FillDriverOrderOptions(SetupControlRecord& control);

// The devices of the current legacy group, then "Disabled". Moves the control's offset into that group.
void FillLegacyGroupOptions(SetupControlRecord& control);

// Every language, valued with its position.
void FillLanguageOptions(SetupControlRecord& control);

// For a control on the boot or the driver deletion variable: an option that deletes nothing, then
// the options that can be deleted.
void FillDeletionOptions(SetupControlRecord& control);

// Whichever of the above suits a one-of instance of a template of that kind, if any.
void FillTemplateOptions(SetupControlRecord& instance, SpecialActionKind kind);

}  // namespace foyer
