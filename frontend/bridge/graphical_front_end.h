// Answers the engine's calls with the graphical setup.
#pragma once

#include "engine/core/front_end.h"

namespace foyer {

FrontEnd& GraphicalFrontEnd();

}  // namespace foyer
