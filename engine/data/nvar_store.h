// Finds variables in an image of a variable store. The image comes from NVRAM, so nothing in it is trusted.
#pragma once

#include "platform/support/variables.h"

namespace foyer {

// The newest sound data of the variable, inside `image`; kNotFound when no sound record names it.
Result<ByteSpan> GetNvarVariable(ByteSpan image, const VariableName& variable);

}  // namespace foyer
