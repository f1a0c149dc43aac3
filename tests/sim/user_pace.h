// The pace of a person at the keyboard and the pointer, for the helpers that press and click as one does.
#pragma once

namespace foyer::sim {

// Waits, as a person does who sees a box before answering it, until a box that has just come up has settled.
void LookAtTheBox();

}  // namespace foyer::sim
