// A setup database that describes no forms, so that every page comes from a driver under test.
#pragma once

#include "platform/setup/database.h"
#include "platform/support/wide_format.h"

namespace foyer::sim {

inline SetupDataBlob MinimalDatabase() {
  constexpr size_t kEngineVariables = 55;
  constexpr Guid kSpareGuid = "0D7E57A1-0000-4222-8333-444455556666"_guid;

  SetupDataBlob database{.pages = {{.controls = {{}}}}, .formsets = {{}}};
  for (size_t i = 0; i < kEngineVariables; ++i) {
    database.variables.push_back(
        {.name = WideFormat(u"Spare%d", i), .guid = kSpareGuid, .flags = {.efi_varstore = 1}});
  }
  const auto name = [&](VariableIndex index, const VariableName& id) {
    SetupVariableRecord& record = database.variables[std::to_underlying(index)];
    record.name = id.name;
    record.guid = id.vendor;
  };
  name(VariableIndex::kSetup, kSetupVariable);
  name(VariableIndex::kPasswords, kPasswordVariable);
  name(VariableIndex::kDynamicPageCount, kDynamicPageCountVariable);
  return database;
}

}  // namespace foyer::sim
