#include "frontend/pages/advanced_navigation.h"

#include <algorithm>
#include <map>

#include "engine/core/front_end.h"
#include "frontend/bridge/engine_pages.h"
#include "frontend/bridge/page_binding.h"
#include "frontend/bridge/page_switching.h"
#include "frontend/bridge/per_entry.h"
#include "frontend/bridge/timed_refresh.h"
#include "frontend/dialogs/confirm_actions.h"
#include "frontend/pages/advanced_mode.h"
#include "frontend/pages/advanced_pages.h"
#include "toolkit/containers/page_container.h"

namespace foyer {
namespace {

constexpr std::u16string_view kPathSeparator = u"\\";

struct AdvancedNavState {
  PageIndex tab = kRootPage;
  std::map<PageIndex, PageIndex> last_page_of_tab;
  std::map<PageIndex, ControlKey> focused_control_of_page;
  size_t steps_from_favourites = 0;
};

AdvancedNavState& Nav() { return PerEntry<AdvancedNavState>(); }

bool IsFavouritesTab(PageIndex tab) {
  const SetupPageRecord* page = GetPageRecord(tab);
  return page && IsBoardForm(*page, BoardForm::kFavourites);
}

AdvancedPage* FindOrBuildPage(PageIndex index) {
  if (index != kNoPage) BuildPageTreeRange(index, index + 1);
  return FindAdvancedPageNode(index);
}

AdvancedPage* CurrentPage() { return FindAdvancedPageNode(CurrentPageIndex); }

CPageContainer* ContainerOf(const AdvancedPage* page) {
  return page ? page->node->widget<CPageContainer>() : nullptr;
}

bool FocusControl(const AdvancedPage& page, ControlKey key) {
  return std::ranges::any_of(page.rows, [key](const SharedRow& row) {
    return row->control().key() == key && row->node->view() && row->node->view()->GetVisible() &&
           FocusPageNode(*row->node);
  });
}

// A list remembers its focus for as long as its rows live. A page with nothing to choose leaves it on the
// tab.
void FocusPage(const AdvancedPage& page) {
  const CView* list = page.list->view();
  const auto remembered = Nav().focused_control_of_page.find(page.index);
  const bool is_new = list && !list->GetFocusTarget();
  if (is_new && remembered != Nav().focused_control_of_page.end() && FocusControl(page, remembered->second))
    return;
  if (!FocusPageNode(*page.list)) SelectPageTab(Nav().tab);
}

void MakeCurrent(AdvancedPage& page) {
  for (const SharedNode& other : PageArea().children()) {
    if (CPageContainer* container = other->widget<CPageContainer>()) container->FinishTransition();
  }
  // Memory grows with what is in sight, and not with what was ever shown.
  RemovePageNodesExcept(page.index, CurrentPageIndex);
  CurrentPageIndex = page.index;
  Nav().last_page_of_tab[Nav().tab] = page.index;
  if (page.index == Nav().tab) Nav().steps_from_favourites = 0;
  RebuildPageNodes(page);
  RefreshPage(PageArea());
  FocusPage(page);
}

void SelectTab(PageIndex tab) {
  if (std::exchange(Nav().tab, tab) != tab) SelectPageTab(tab);
}

void StartPageTransition(CPageContainer* from, CPageContainer* to) {
  if (!from || !to || from == to || LiveSetupByte(SetupByte::kDisableAnimations) != 0) return;
  from->SetFadeOut(true);
  from->StartTransition();
  to->StartTransition();
}

// False on a top-level page.
bool StepBack() {
  if (IsFavouritesTab(Nav().tab) && Nav().steps_from_favourites == 1) {
    ShowAdvancedPage(Nav().tab, PageStep::kBack);
    return true;
  }
  // A parent that is never shown is passed over.
  for (const PageIndex page : PageAncestry(CurrentPageIndex)) {
    if (page == CurrentPageIndex || !FindOrBuildPage(page)) continue;
    ShowAdvancedPage(page, PageStep::kBack);
    return true;
  }
  return false;
}

}  // namespace

void ShowAdvancedPage(PageIndex index, PageStep step) {
  AdvancedPage* page = FindOrBuildPage(index);
  if (!page) return;
  AdvancedNavState& nav = Nav();
  if (IsFavouritesTab(nav.tab)) {
    if (step == PageStep::kForward && index != CurrentPageIndex) ++nav.steps_from_favourites;
    if (step == PageStep::kBack && nav.steps_from_favourites > 0) --nav.steps_from_favourites;
  } else if (const PageIndex top = PageAncestry(index).back(); std::ranges::contains(MenuTabPages(), top)) {
    SelectTab(top);
  }
  MakeCurrent(*page);
}

void ShowControl(const SetupControlRecord& control) {
  AdvancedPage* page = FindOrBuildPage(control.page);
  if (!page) return;
  ShowAdvancedMode();
  SelectTab(PageAncestry(control.page).back());
  MakeCurrent(*page);
  FocusControl(*page, control.key());
}

void OnMenuTabClick(PageIndex tab) {
  const auto last = Nav().last_page_of_tab.find(tab);
  AdvancedPage* page = last != Nav().last_page_of_tab.end() ? FindOrBuildPage(last->second) : nullptr;
  if (!page) page = FindOrBuildPage(tab);
  if (!page) return;
  const PageIndex previous = CurrentPageIndex;
  Nav().tab = tab;
  MakeCurrent(*page);
  StartPageTransition(ContainerOf(FindAdvancedPageNode(previous)), ContainerOf(page));
}

void OpenMenuTab(PageIndex tab) {
  AdvancedPage* page = FindOrBuildPage(tab);
  if (!page) return;
  Nav().tab = tab;
  SelectPageTab(tab);
  MakeCurrent(*page);
}

void OnBackButton() {
  if (!StepBack()) ConfirmExitWithoutSaving();
}

void FollowFormChange() {
  if (CurrentPage() && !StepBack()) ConfirmLeaveToStartPage();
}

std::u16string GetPagePathTitle(PageIndex page) {
  std::vector<PageIndex> path = PageAncestry(page);
  if (IsFavouritesTab(Nav().tab)) {
    path.resize(std::min(path.size(), Nav().steps_from_favourites));
    path.push_back(Nav().tab);
  }
  std::u16string title;
  for (auto step = path.rbegin(); step != path.rend(); ++step) {
    if (step != path.rbegin()) title += kPathSeparator;
    title += PageTitle(*GetPageRecord(*step));
  }
  return title;
}

void RefreshCurrentPage() {
  const AdvancedPage* page = CurrentPage();
  if (!page) return;
  RefreshPage(*page->node);
  // The row that had the focus may be gone, hidden or greyed out now.
  const CView* focus = GetFocusManager().Find(FocusKind::kCurrent);
  if (IsAdvancedModeShown() && !(focus && focus->GetEnabled() && focus->IsShown())) FocusPage(*page);
}

void RebuildCurrentPage() {
  if (AdvancedPage* page = CurrentPage()) RebuildPageNodes(*page);
  RefreshCurrentPage();
}

void RefreshTimedRows() {
  if (const AdvancedPage* page = CurrentPage()) RefreshTimedNodes(page->rows);
}

void RememberFocusedRow(const ControlRow& row) {
  Nav().focused_control_of_page.insert_or_assign(CurrentPageIndex, row.control().key());
}

}  // namespace foyer
