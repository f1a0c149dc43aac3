#include "engine/post/start_page.h"

#include "engine/data/setup_tables.h"
#include "engine/post/post_state.h"

namespace foyer {

void SelectSetupStartPage(uint16_t formset_class, uint16_t subclass, uefi::FormId form) {
  const SetupTables& tables = Tables();
  for (size_t index = 0; index < tables.pages.size(); ++index) {
    const SetupPageRecord& page = tables.pages[index];
    if (page.form_id != form || page.formset >= tables.formsets.size()) continue;
    const FormsetRecord& formset = tables.formsets[page.formset];
    if (formset.formset_class != formset_class || formset.subclass != subclass) continue;
    EnterSetupFlag = true;
    BootFlowTargetPage = index;
    return;
  }
}

}  // namespace foyer
