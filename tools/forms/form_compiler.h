// Turns the description of a form set into what the board publishes and what the engine knows of it.
#pragma once

#include "tools/forms/description.h"
#include "tools/strings/string_source.h"

namespace foyer::tools {

struct CompiledForms {
  Bytes forms_package;
  Bytes package_list;  // The forms and their strings.
  SetupDataBlob database;
};

// Fails the build on a description that contradicts itself, such as a default that is none of its row's
// options.
CompiledForms CompileForms(const FormSetDescription& description, StringTable strings);

}  // namespace foyer::tools
