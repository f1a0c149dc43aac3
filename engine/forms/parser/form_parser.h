// Builds the run-time tables from the database and the forms of every driver.
#pragma once

#include "engine/data/setup_tables.h"

namespace foyer {

// Starts again from the database, so every page, control and added variable of an earlier parse is gone.
// From now on changes to the drivers' forms are queued.
Status ParseAllForms();

// Returns to the database's own tables, closes the refresh events and stops watching. May run twice.
void ResetFormParser();

struct FormsetTitle {
  StringId title;
  StringId help;
};
Result<FormsetTitle> GetHandleFormsetTitle(HiiHandle handle);

// Set while another driver's SendForm runs: only these handles are parsed.
struct SendFormRequest {
  std::vector<HiiHandle> handles;
  std::optional<Guid> formset;
};
inline std::optional<SendFormRequest> ActiveSendForm;

}  // namespace foyer
