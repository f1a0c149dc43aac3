#include "frontend/bridge/engine_pages.h"

#include <algorithm>

#include "engine/data/variable_cache.h"
#include "engine/forms/hii_strings.h"
#include "engine/post/post_state.h"
#include "platform/setup/board_variables.h"

namespace foyer {
namespace {

// Its first form is shown only when the boot flow has asked for a page.
constexpr Guid kRecoveryFormsetGuid = "80E1202E-2697-4264-9CC9-80762C3E5863"_guid;
constexpr uefi::FormId kRecoveryForm = 1;

}  // namespace

const Guid& FormsetGuidOf(const SetupPageRecord& page) {
  static constexpr Guid kNone{};
  return page.formset < Tables().formsets.size() ? Tables().formsets[page.formset].guid : kNone;
}

bool IsBoardForm(const SetupPageRecord& page, BoardForm form) {
  return page.form_id == std::to_underlying(form) && FormsetGuidOf(page) == SecureBootSetupGuid;
}

SetupPageRecord* FindFormByIdAndGuid(uefi::FormId form, const Guid& formset) {
  for (SetupPageRecord& page : Tables().pages) {
    if (page.hii_handle && page.form_id == form && FormsetGuidOf(page) == formset) return &page;
  }
  return nullptr;
}

SetupPageRecord* FindFormById(BoardForm form) {
  return FindFormByIdAndGuid(std::to_underlying(form), SecureBootSetupGuid);
}

bool IsPageShown(const SetupPageRecord& page) {
  if (!page.hii_handle || IsBoardForm(page, BoardForm::kMenuRoot) ||
      IsBoardForm(page, BoardForm::kNeverShown))
    return false;
  return BootFlowTargetPage != 0 || page.form_id != kRecoveryForm ||
         FormsetGuidOf(page) != kRecoveryFormsetGuid;
}

bool IsTopLevelPage(const SetupPageRecord& page) {
  const SetupPageRecord* parent = GetPageRecord(page.parent);
  return page.parent == kRootPage || !parent || IsBoardForm(*parent, BoardForm::kMenuRoot);
}

std::vector<PageIndex> PageAncestry(PageIndex index) {
  std::vector<PageIndex> ancestry;
  for (const SetupPageRecord* page = GetPageRecord(index);
       page && !std::ranges::contains(ancestry, page->index); page = GetPageRecord(page->parent)) {
    ancestry.push_back(page->index);
    if (IsTopLevelPage(*page)) break;
  }
  return ancestry;
}

std::vector<PageIndex> MenuTabPages() {
  std::vector<PageIndex> tabs;
  for (const SetupPageRecord& page : Tables().pages) {
    if (IsPageShown(page) && IsTopLevelPage(page) && !page.flags.not_top_level) tabs.push_back(page.index);
  }
  return tabs;
}

std::u16string PageTitle(const SetupPageRecord& page) {
  return page.hii_handle ? HiiText(page.hii_handle, page.title) : u"";
}

uint8_t LiveSetupByte(SetupByte byte) {
  return VarCacheRead<uint8_t>(VariableIndex::kSetup, std::to_underlying(byte)).value_or(0);
}

}  // namespace foyer
