// make_forms STRING_FOLDER PACKAGE_LIST DEFAULTS_IMAGE DATABASE: compiles the board's forms.
#include "board/forms/pages/pages.h"
#include "tools/common/tool.h"
#include "tools/database/database_writer.h"
#include "tools/forms/form_compiler.h"
#include "tools/forms/nvar_image.h"

int main(int argc, char** argv) {
  using namespace foyer::tools;
  if (argc != 5) Fail("usage: make_forms STRING_FOLDER PACKAGE_LIST DEFAULTS_IMAGE DATABASE");
  const FormSetDescription description = foyer::board::pages::BoardFormSet();
  const CompiledForms forms = CompileForms(description, ReadStringSources(argv[1]));
  WriteFile(argv[2], forms.package_list);
  WriteFile(argv[3], BuildDefaultsImage(description.variables));
  WriteFile(argv[4], BuildDatabaseSection(forms.database));
}
