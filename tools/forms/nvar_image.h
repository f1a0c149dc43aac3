// Writes the image of a variable store in which a board keeps its factory defaults.
#pragma once

#include "platform/setup/variable_definition.h"

namespace foyer::tools {

// One record for each variable whose default the board supplies and that outlives a restart.
Bytes BuildDefaultsImage(std::span<const VariableDefinition> variables);

}  // namespace foyer::tools
