#include "frontend/pages/advanced_pages.h"

#include <algorithm>
#include <map>

#include "engine/core/front_end.h"
#include "frontend/bridge/engine_pages.h"
#include "frontend/bridge/per_entry.h"
#include "frontend/features/favourites.h"
#include "frontend/pages/advanced_mode.h"
#include "toolkit/containers/page_container.h"

namespace foyer {
namespace {

struct PageTree {
  std::map<PageIndex, AdvancedPage> pages;
};

std::vector<ShownControl> ControlsOf(const SetupPageRecord& page) {
  if (!IsBoardForm(page, BoardForm::kFavourites)) return ListShownControls(page);
  std::vector<ShownControl> favourites;
  for (const SharedControl& control : FavouriteControls()) favourites.push_back({control});
  return favourites;
}

AdvancedPage BuildEmptyPage(PageIndex index) {
  AdvancedPage page{index};
  const auto [width, height] = kPageAreaSize;
  PageArea().AppendChild(Group()
                             .Sized(width, height)
                             .With(Property::kNavigationMode, PageNavigationMode::kPassEverything)
                             .HiddenWhen([index] { return index != CurrentPageIndex; })
                             .GivesBackWidgetsWhenHidden()
                             .Keep(page.node)
                             .Add(Column().Sized(width, height).GivesBackFarRows().Keep(page.list)));
  return page;
}

}  // namespace

void BuildPageTreeRange(PageIndex first, PageIndex end) {
  if (!AdvancedRoot()) return;
  for (PageIndex index = first; index < end; ++index) {
    const SetupPageRecord* record = GetPageRecord(index);
    if (!record || !IsPageShown(*record) || FindAdvancedPageNode(index)) continue;
    RebuildPageNodes(PerEntry<PageTree>().pages.emplace(index, BuildEmptyPage(index)).first->second);
  }
}

AdvancedPage* FindAdvancedPageNode(PageIndex page) {
  auto& pages = PerEntry<PageTree>().pages;
  const auto found = pages.find(page);
  return found == pages.end() ? nullptr : &found->second;
}

void RemovePageNodes(PageIndex index) {
  const AdvancedPage* page = FindAdvancedPageNode(index);
  if (!page) return;
  PageArea().RemoveChild(*page->node);
  PerEntry<PageTree>().pages.erase(index);
}

void RemovePageNodesExcept(PageIndex shown, PageIndex leaving) {
  std::vector<PageIndex> hidden;
  for (const auto& [index, page] : PerEntry<PageTree>().pages) {
    if (index != shown && index != leaving) hidden.push_back(index);
  }
  for (const PageIndex index : hidden) RemovePageNodes(index);
}

bool RebuildPageNodes(AdvancedPage& page) {
  const SetupPageRecord& record = *GetPageRecord(page.index);
  std::vector<ShownControl> controls = ControlsOf(record);
  const bool has_back_row = !IsTopLevelPage(record);

  // The usual case: the rows and their widgets stay, and take the new instances.
  const auto source_of = [](const SharedRow& row) { return row->shown.source; };
  if (has_back_row == page.has_back_row &&
      std::ranges::equal(page.rows, controls, {}, source_of, &ShownControl::source)) {
    for (size_t index = 0; index < controls.size(); ++index)
      page.rows[index]->shown = std::move(controls[index]);
    return false;
  }

  page.list->RemoveChildren();
  page.rows.clear();
  page.has_back_row = has_back_row;
  if (has_back_row) page.list->AppendChild(BuildBackRow(page.index));
  for (ShownControl& control : controls) {
    page.rows.push_back(std::make_shared<ControlRow>(std::move(control)));
    page.list->AppendChild(BuildControlRow(page.rows.back()));
  }
  return true;
}

}  // namespace foyer
