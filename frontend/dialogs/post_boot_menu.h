// The boot menu that F8 opens during POST.
#pragma once

namespace foyer {

// Returns when the user asked for setup instead, or when no boot took over the machine.
void RunPostBootMenu();

}  // namespace foyer
