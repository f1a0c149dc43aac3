// A board's variable list, as the forms and the setup database need it.
#pragma once

#include "tools/forms/description.h"
#include "tools/forms/ifr_builder.h"

namespace foyer::tools {

struct FieldPlace {
  const VariableDefinition* variable;
  uint16_t offset;
};

// Fails the build for a field that is part of no variable.
FieldPlace Locate(std::span<const VariableDefinition> variables, Field field);

uefi::VarstoreId VarstoreIdOf(const VariableDefinition& variable);

void WriteVarstores(std::span<const VariableDefinition> variables, IfrBuilder& ifr);

// Each variable at its index, with placeholders wherever the engine reserves an index that the board leaves
// free.
std::vector<SetupVariableRecord> BuildVariableList(std::span<const VariableDefinition> variables);

}  // namespace foyer::tools
