// Reads a control's record from its opcode and that opcode's scope.
#pragma once

#include "engine/data/setup_tables.h"

namespace foyer {

// Nothing for an opcode that makes no record.
std::optional<ControlKind> ControlKindOf(Opcode opcode);

// Fills in the texts, the question id, the flags and the defaults. The handle, the opcode and the condition
// must be set.
void ReadQuestion(SetupControlRecord& control);

// Gives the control its page and its keys, and watches its refresh id.
Status AppendControl(SetupPageRecord& page, SetupControlRecord control);

}  // namespace foyer
