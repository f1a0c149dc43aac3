// What the board's pages say about the machine.
#pragma once

#include <string>
#include <vector>

#include "platform/uefi/hii.h"

namespace foyer::board {

struct MachineFact {
  uefi::StringId row;  // Its prompt.
  std::u16string value;
};
std::vector<MachineFact> MachineFacts();

// As the processor gives it; empty when it has none.
std::string ProcessorName();
// Family, model and stepping, as CPUID packs them.
uint32_t ProcessorSignature();
// All the memory that the platform's map lists.
uint64_t InstalledMegabytes();

}  // namespace foyer::board
