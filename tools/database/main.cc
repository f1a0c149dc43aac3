// make_database OUTPUT: a setup database that has the fixed variables and no forms.
#include "tools/common/tool.h"
#include "tools/database/database_writer.h"

int main(int argc, char** argv) {
  using namespace foyer;
  if (argc != 2) tools::Fail("usage: make_database OUTPUT");
  // TODO(board forms): replace this program with the forms generator.
  SetupDataBlob database{.pages = {{.controls = {{}}}}, .formsets = {{}}};
  database.variables.resize(55,
                            {.name = u"Unused", .guid = SetupVariableGuid, .flags = {.efi_varstore = true}});
  const auto name = [&](VariableIndex index, const VariableName& variable) {
    database.variables[std::to_underlying(index)].name = variable.name;
    database.variables[std::to_underlying(index)].guid = variable.vendor;
  };
  name(VariableIndex::kSetup, kSetupVariable);
  name(VariableIndex::kLanguage, kPlatformLangVariable);
  name(VariableIndex::kPostTimeout, GlobalVariable(u"Timeout"));
  name(VariableIndex::kPasswords, kPasswordVariable);
  name(VariableIndex::kBootOrder, GlobalVariable(u"BootOrder"));
  name(VariableIndex::kDynamicPageCount, kDynamicPageCountVariable);
  tools::WriteFile(argv[1], tools::BuildDatabaseSection(database));
}
