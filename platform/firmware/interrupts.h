// Keeps interrupts masked while a prebuilt library runs.
#pragma once

namespace foyer {

// Boot services unmask interrupts when they restore the TPL. The allocator calls this after each.
void MaskAgainInsideLibraryCall();

}  // namespace foyer
