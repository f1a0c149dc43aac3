#include "engine/data/setup_tables.h"

namespace foyer {

SetupTables& Tables() {
  static SetupTables tables;
  return tables;
}

SetupPageRecord* GetPageRecord(size_t index) {
  return index < Tables().pages.size() ? &Tables().pages[index] : nullptr;
}

SetupVariableRecord* GetVariableRecord(VariableIndex index) {
  const size_t position = std::to_underlying(index);
  return position < Tables().variables.size() ? &Tables().variables[position] : nullptr;
}

bool IsPageModal(size_t index) {
  const SetupPageRecord* page = GetPageRecord(index);
  return page && page->flags.modal;
}

std::vector<VariableIndex> AllVariables() {
  std::vector<VariableIndex> indices;
  indices.reserve(Tables().variables.size());
  for (uint32_t index = 0; index < Tables().variables.size(); ++index)
    indices.push_back(VariableIndex{index});
  return indices;
}

}  // namespace foyer
