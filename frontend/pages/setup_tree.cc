#include "frontend/pages/setup_tree.h"

#include <algorithm>

#include "engine/data/control_instances.h"
#include "engine/forms/ifr/ifr_fields.h"
#include "frontend/bridge/engine_pages.h"
#include "platform/setup/board_variables.h"

namespace foyer {
namespace {

using enum BoardForm;

// Their rows are about whichever drive, driver or group was chosen on the way there. The numbers without a
// name are of forms that this board does not have.
constexpr uefi::FormId kUnexpandedForms[] = {FormNumber(kDrive),
                                             FormNumber(kHealth),
                                             FormNumber(kHealthControllers),
                                             10025,
                                             FormNumber(kLegacyGroup),
                                             FormNumber(kDriverOptions),
                                             10039,
                                             10074,
                                             10251};

// A favourite is stored by its form's number alone, so it has to be one of the board's.
bool IsExpandable(PageIndex index) {
  const SetupPageRecord* page = GetPageRecord(index);
  return page && IsPageShown(*page) && FormsetGuidOf(*page) == SecureBootSetupGuid && page->form_id != 0 &&
         !std::ranges::contains(kUnexpandedForms, page->form_id);
}

std::vector<SetupTreeItem> AddTreeMapControls(PageIndex page, std::vector<PageIndex> branch) {
  branch.push_back(page);
  std::vector<SetupTreeItem> items;
  for (const SharedControl& control : GetPageRecord(page)->controls) {
    if (!IsQuestion(control->opcode) || control->prompt == 0 || IsTemplateControl(*control)) continue;
    items.push_back({control});
    const PageIndex target = control->target_page;
    if (control->kind == ControlKind::kReference && IsExpandable(target) &&
        !std::ranges::contains(branch, target)) {
      items.back().children = AddTreeMapControls(target, branch);
    }
  }
  return items;
}

}  // namespace

std::vector<SetupTreeItem> BuildSetupTree(PageIndex page) {
  return IsExpandable(page) ? AddTreeMapControls(page, {}) : std::vector<SetupTreeItem>();
}

}  // namespace foyer
