#include "tools/forms/form_variables.h"

#include <functional>
#include <utility>

#include "platform/support/text.h"
#include "tools/common/tool.h"

namespace foyer::tools {
namespace {

// Indices below this have a storage route of their own, so no other driver's varstore may land on one.
constexpr size_t kReservedIndices = 55;
constexpr Guid kPlaceholderGuid = "7D41B9E2-0C58-4F36-A1D7-63E8950B2FC4"_guid;

SetupVariableRecord Placeholder(size_t index) {
  return {.name = Widen(std::format("Unused{}", index)),
          .guid = kPlaceholderGuid,
          .attributes = uefi::kVariableBootService,
          .flags = {.never_written = true, .cache_only = true}};
}

}  // namespace

FieldPlace Locate(std::span<const VariableDefinition> variables, Field field) {
  const std::less<const uint8_t*> before;
  for (const VariableDefinition& variable : variables) {
    const uint8_t* start = variable.layout.data();
    if (before(field.bytes.data(), start) || !before(field.bytes.data(), start + variable.layout.size()))
      continue;
    return {&variable, uint16_t(field.bytes.data() - start)};
  }
  Fail("a row or a condition names a field that is in no variable of the list");
}

uefi::VarstoreId VarstoreIdOf(const VariableDefinition& variable) {
  return variable.varstore_id ? variable.varstore_id : std::to_underlying(variable.index) + 1;
}

void WriteVarstores(std::span<const VariableDefinition> variables, IfrBuilder& ifr) {
  for (const VariableDefinition& variable : variables) {
    if (variable.layout.empty()) continue;
    const std::string name = Narrow(variable.id.name);
    if (variable.flags.efi_varstore) {
      ifr.EfiVarstore(VarstoreIdOf(variable), variable.id.vendor, name, variable.layout.size(),
                      variable.attributes);
    } else {
      ifr.Varstore(VarstoreIdOf(variable), variable.id.vendor, name, variable.layout.size());
    }
  }
}

std::vector<SetupVariableRecord> BuildVariableList(std::span<const VariableDefinition> variables) {
  std::vector<SetupVariableRecord> list;
  for (const VariableDefinition& variable : variables) {
    const size_t index = std::to_underlying(variable.index);
    if (index < list.size())
      Fail("{}: the variables must be listed by rising index", Narrow(variable.id.name));
    while (list.size() < index) list.push_back(Placeholder(list.size()));
    list.push_back({.name = variable.id.name,
                    .guid = variable.id.vendor,
                    .attributes = variable.attributes,
                    .varstore_id = VarstoreIdOf(variable),
                    .flags = variable.flags,
                    .size = uint16_t(variable.layout.size())});
  }
  while (list.size() < kReservedIndices) list.push_back(Placeholder(list.size()));
  return list;
}

}  // namespace foyer::tools
