// Finds the targets of references that name a form set or a device, and so can leave their own form set.
#pragma once

namespace foyer {

// Runs after every change to the pages, since a target may have come or gone.
void ResolveRefTargets();

}  // namespace foyer
