#include "engine/forms/parser/dynamic_pages.h"

#include "engine/core/front_end.h"
#include "engine/data/default_sets.h"
#include "engine/data/variable_storage.h"
#include "engine/forms/browser/refresh_events.h"
#include "engine/forms/browser/scratch_string.h"
#include "engine/forms/controls.h"
#include "engine/forms/parser/form_walker.h"
#include "engine/forms/parser/references.h"
#include "engine/forms/parser/root_links.h"
#include "engine/forms/parser/varstore_binding.h"

namespace foyer {
namespace {

struct FormOfDriver {
  HiiHandle handle;
  uefi::FormId form;
};
// The page that was shown when it was removed.
std::optional<FormOfDriver> RemovedPageMemo;

// Those of this batch, whose pages the front end has yet to build.
std::vector<HiiHandle> rebuilt_handles;

FormerPages TakeOutPages(HiiHandle handle) {
  CloseRefreshEvents(handle);
  RemoveRootLinks(handle);
  FormerPages former;
  for (SetupPageRecord& page : Tables().pages) {
    if (page.hii_handle != handle) continue;
    former.try_emplace(page.form_id, page.index);
    if (page.index == CurrentPageIndex && !RemovedPageMemo) RemovedPageMemo = {handle, page.form_id};
    TheFrontEnd().RemovePageNodes(page.index);
    for (const SharedControl& control : page.controls) control->hii_handle = nullptr;
    page.controls.clear();
    page.hii_handle = nullptr;
    page.flags = {};
  }
  InvalidateQuestionIndex();
  return former;
}

// A reference from another driver's form may have adopted a page.
void ReparentOrphans() {
  for (SetupPageRecord& page : Tables().pages) {
    if (!page.hii_handle || !page.flags.driver_page) continue;
    const SetupPageRecord* parent = GetPageRecord(page.parent);
    if (!parent || !parent->hii_handle) page.parent = DefaultParentPage;
  }
}

// Reads the driver's variables that the live cache lacks, and adds the defaults of its pages.
void ResizeVariableCaches(HiiHandle handle, size_t old_count) {
  if (!LiveCache) return;
  for (const VariableIndex index : AllVariables()) {
    if (GetVariableRecord(index)->hii_handle != handle || !LiveCache->Value(index).empty()) continue;
    const Result<PoolBuffer> stored = ReadVariableByIndex(index);
    for (std::optional<VarCache>* cache : AllCaches()) {
      if (stored && *cache) IgnoreStatus((*cache)->Assign(index, *stored));
    }
  }
  for (const SetupPageRecord& page : Tables().pages) {
    if (page.hii_handle == handle) ApplyPageDefaultsToSets(page, old_count);
  }
}

PageIndex PageToShowFor(FormOfDriver removed) {
  for (const SetupPageRecord& page : Tables().pages) {
    if (page.hii_handle == removed.handle && page.form_id == removed.form) return page.index;
  }
  return DefaultParentPage;
}

}  // namespace

void ReparseHandle(HiiHandle handle) {
  HiiHandleRecord* known = FindHandleRecord(handle);
  SharedForms forms = GetFormsPackage(handle);
  if (!forms && !known) return;
  HiiHandleRecord& driver = known ? *known : FormHandles().emplace_back(handle);
  const size_t old_count = Tables().variables.size();
  FormerPages former = TakeOutPages(handle);
  driver.SetForms(std::move(forms));
  if (driver.forms) IgnoreStatus(BuildHandlePages(driver, std::move(former)));
  ResizeVariableCaches(handle, old_count);
  rebuilt_handles.push_back(handle);
}

void RemoveHandlePages(HiiHandle handle) {
  TakeOutPages(handle);
  ReparentOrphans();
  ReleaseVariables(handle);
  ForgetScratchStrings(handle);
  FormHandles().remove_if([handle](const HiiHandleRecord& driver) { return driver.handle == handle; });
}

void FinishPageChanges() {
  ReparentOrphans();
  ResolveRefTargets();
  PublishDynamicPageCount();

  const std::vector<HiiHandle> rebuilt = std::exchange(rebuilt_handles, {});
  for (const SetupPageRecord& page : Tables().pages) {
    if (std::ranges::contains(rebuilt, page.hii_handle))
      TheFrontEnd().BuildPageTreeRange(page.index, page.index + 1);
  }
  TheFrontEnd().RebindPageNodes();
  if (const auto removed = std::exchange(RemovedPageMemo, {}))
    TheFrontEnd().ShowAdvancedPage(PageToShowFor(*removed));
}

}  // namespace foyer
