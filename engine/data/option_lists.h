// Gives a control the options that are known only at run time.
//
// Each changes the record, so call them on an instance of a template, not on the template itself.
#pragma once

#include "engine/data/setup_tables.h"
#include "platform/setup/special_actions.h"

namespace foyer {

// The visible options of the table, then "Disabled".
void FillBootOrderOptions(SetupControlRecord& control);
void FillDriverOrderOptions(SetupControlRecord& control);

// The devices of the current legacy group, then "Disabled". Moves the control's offset into that group.
void FillLegacyGroupOptions(SetupControlRecord& control);

// Every language, valued with its position. The control's texts move to the engine's package.
void FillLanguageOptions(SetupControlRecord& control);

// For a control on the boot or the driver deletion variable: its own first option, which deletes nothing,
// then the options that can be deleted.
void FillDeletionOptions(SetupControlRecord& control);

// Whichever of the above suits a one-of instance of a template of that kind, if any.
void FillTemplateOptions(SetupControlRecord& instance, SpecialActionKind kind);

}  // namespace foyer
