#include "engine/forms/parser/form_parser.h"

#include <ranges>

#include "engine/data/setup_database.h"
#include "engine/forms/browser/refresh_events.h"
#include "engine/forms/browser/scratch_string.h"
#include "engine/forms/controls.h"
#include "engine/forms/parser/database_pages.h"
#include "engine/forms/parser/form_walker.h"
#include "engine/forms/parser/package_changes.h"
#include "engine/forms/parser/references.h"

namespace foyer {
namespace {

// The next parse may give these indices to other variables.
void DropAddedVariablesFromCaches() {
  for (std::optional<VarCache>* cache : AllCaches()) {
    if (!*cache) continue;
    for (size_t i = SetupDatabase().variables.size(); i < Tables().variables.size(); ++i) {
      (**cache)[VariableIndex(i)] = {};
    }
  }
}

}  // namespace

Status ParseAllForms() {
  ResetFormParser();
  if (Tables().pages.empty()) return Status::kNotReady;
  TRY(WatchFormPackages());
  TRY(CollectFormHandles());
  // Nothing heard of the package lists that went since the last reset.
  const std::vector<HiiHandle> handles(std::from_range,
                                       FormHandles() | std::views::transform(&HiiHandleRecord::handle));
  ForgetScratchStringsExcept(handles);
  TRY(BindDatabasePages());
  for (HiiHandleRecord& driver : FormHandles()) {
    if (!driver.pages_added) IgnoreStatus(BuildHandlePages(driver));
  }
  ResolveRefTargets();
  PublishDynamicPageCount();
  return Status::kSuccess;
}

void ResetFormParser() {
  StopWatchingFormPackages();
  CloseAllRefreshEvents();
  for (const SharedControl& control : AllControls()) control->hii_handle = nullptr;
  FormHandles().clear();
  DropAddedVariablesFromCaches();
  MapSetupDataBlob();
  InvalidateQuestionIndex();
}

Result<FormsetTitle> GetHandleFormsetTitle(HiiHandle handle) {
  const HiiHandleRecord* driver = FindHandleRecord(handle);
  if (!driver || !driver->forms) return Status::kInvalidParameter;
  const auto formset = driver->forms->formset().As<uefi::IfrFormSet>();
  return FormsetTitle{formset.title, formset.help};
}

}  // namespace foyer
