#include "frontend/pages/favourites_page.h"

#include <algorithm>

#include "engine/data/control_instances.h"
#include "engine/forms/hii_strings.h"
#include "engine/textui/colour_escapes.h"
#include "frontend/bridge/engine_pages.h"
#include "frontend/bridge/page_binding.h"
#include "frontend/bridge/page_switching.h"
#include "frontend/bridge/per_entry.h"
#include "frontend/features/favourites.h"
#include "frontend/pages/advanced_mode.h"
#include "frontend/pages/advanced_navigation.h"
#include "frontend/pages/page_frame.h"
#include "frontend/pages/setup_tree.h"
#include "images/setup.h"
#include "platform/setup/board_variables.h"
#include "strings/favourites.h"
#include "toolkit/containers/page_container.h"
#include "toolkit/containers/tree_node_container.h"
#include "toolkit/containers/vertical_list_container.h"
#include "toolkit/widgets/icon_button.h"

namespace foyer {
namespace {

using theme::kGap;

constexpr int kHeadingY = kHeaderHeight + kGap;
constexpr int kHeadingHeight = 36;
constexpr int kTop = kHeadingY + kHeadingHeight;
constexpr int kRowHeight = 30;
constexpr int kToolbarY = kFooterTop - theme::kWideGap - kRowHeight;

constexpr Rect kTabs{theme::kPageMargin, kTop, 156, kToolbarY - kGap};
constexpr Rect kTree{164, kTop, 612, kToolbarY - kGap};
constexpr Rect kList{628, kTop, kDesignWidth - theme::kPageMargin, 572};

struct FavouritesPage {
  SharedNode root;
  NodeRef tabs;
  NodeRef tree;
  NodeRef list;
  bool all_expanded = false;
};

FavouritesPage& Page() { return PerEntry<FavouritesPage>(); }

TextSource PromptOf(const SharedControl& control) {
  return [control] { return StripEscapeSequences(ShownControl{control}.PromptText()); };
}

// The list

void RemoveFavouriteRow(const SetupControlRecord& control, PageNode& row) {
  FavouriteRemove(control);
  PageNode& list = *Page().list;
  const size_t place = std::ranges::find(list.children(), &row, &SharedNode::get) - list.children().begin();
  list.RemoveChild(row);
  RefreshPage(list);
  FocusPageNode(list.children().empty() ? *Page().tree
                                        : *list.children()[std::min(place, list.children().size() - 1)]);
}

PageDef FavouriteRow(const SharedControl& control) {
  const PageDef row = PageDef(WidgetTypeId::kIconButton, theme::IconButton(img::kFavouritesIcon))
                          .Sized(kList.width() - 4 * kGap, kRowHeight)
                          .Text(PromptOf(control));
  return row.OnChange([control, node = &row.node()](const Value& part) {
    if (part == Value(std::to_underlying(CIconButton::kBody))) return ShowControl(*control);
    RemoveFavouriteRow(*control, *node);
  });
}

void BuildFavouriteRows() {
  PageNode& list = *Page().list;
  list.RemoveChildren();
  for (const SharedControl& control : FavouriteControls()) list.AppendChild(FavouriteRow(control));
  RefreshPage(list);
}

void AddFavouriteRow(const SharedControl& control) {
  if (!FavouriteAdd(*control)) return;
  PageNode& list = *Page().list;
  list.AppendChild(FavouriteRow(control));
  RefreshPage(list);
  auto& scroller = *list.widget<CVerticalListContainer>();
  scroller.ScrollTo(std::min(0, scroller.viewport().GetHeight() - scroller.rows().GetHeight()));
}

// The tree

PageDef TreeRow(const SetupTreeItem& item) {
  const PageDef row = PageDef(WidgetTypeId::kTreeNodeContainer, theme::TreeRow(!item.children.empty()))
                          .Width(kTree.width() - 2 * kGap)
                          .Text(PromptOf(item.control))
                          .OnActivate([control = item.control] { AddFavouriteRow(control); });
  for (const SetupTreeItem& child : item.children) row.Add(TreeRow(child));
  return row;
}

void ShowTreeMapPage(PageIndex tab) {
  FavouritesPage& page = Page();
  page.all_expanded = false;
  page.tree->RemoveChildren();
  for (const SetupTreeItem& item : BuildSetupTree(tab)) page.tree->AppendChild(TreeRow(item));
  RefreshPage(*page.root);
}

void SetExpanded(PageNode& parent, bool expanded) {
  for (const SharedNode& child : parent.children()) {
    SetExpanded(*child, expanded);
    if (auto* row = child->widget<CTreeNodeContainer>()) expanded ? row->Expand() : row->Collapse();
  }
}

void OnExpandAllButton() {
  FavouritesPage& page = Page();
  page.all_expanded = !page.all_expanded;
  SetExpanded(*page.tree, page.all_expanded);
  page.tree->widget<CVerticalListContainer>()->ScrollTo(0);
  RefreshPage(*page.root);
}

std::vector<PageIndex> TreeTabs() {
  std::vector<PageIndex> tabs = MenuTabPages();
  std::erase_if(tabs, [](PageIndex tab) {
    const SetupPageRecord& page = *GetPageRecord(tab);
    return FormsetGuidOf(page) != SecureBootSetupGuid || IsBoardForm(page, BoardForm::kFavourites);
  });
  return tabs;
}

// The page

PageDef Placed(const PageDef& item, Rect area) {
  return item.At(area.left, area.top).Sized(area.width(), area.height());
}

PageDef Inside(const PageDef& item, Rect card) {
  return Placed(item, {card.left + kGap, card.top + kGap, card.right - kGap, card.bottom - kGap});
}

PageDef Heading(StringId text, int left, int right) {
  return Placed(Label(text, theme::Line(theme::kHeadingSize)), {left, kHeadingY, right, kTop});
}

PageDef TabButton(PageIndex tab) {
  const auto open = [tab] {
    ShowTreeMapPage(tab);
    FocusPageNode(*Page().tree);
  };
  return Button([tab] { return PageTitle(*GetPageRecord(tab)); }, open, theme::Tab())
      .Sized(kTabs.width() - kGap, kRowHeight + kGap);
}

PageDef TreeToolbar() {
  constexpr int kIconButtonWidth = 36;
  const auto turn_page = [](ImageId icon, KeyKind key) {
    return Button(
               u"", [key] { Page().tree->widget()->OnKey(key); }, theme::ToolButton(icon))
        .With(Property::kFitToTitle, false)
        .Sized(kIconButtonWidth, kRowHeight);
  };
  const TextSource toggle = [] {
    return EngineText(Page().all_expanded ? str::kCollapseAll : str::kExpandAll);
  };
  return Placed(Group(), {kTree.left, kToolbarY, kTree.right, kToolbarY + kRowHeight})
      .With(Property::kNavigationMode, PageNavigationMode::kChain)
      .Children({turn_page(img::kPageUpIcon, KeyKind::kPageUp),
                 turn_page(img::kPageDownIcon, KeyKind::kPageDown).At(kIconButtonWidth + kGap, 0),
                 HeaderButton(img::kExpandAllIcon, toggle, OnExpandAllButton)
                     .At(2 * (kIconButtonWidth + kGap), 0)});
}

PageDef ListButton(StringId text, void (*edit)()) {
  return FooterButton(text, [edit] {
    edit();
    BuildFavouriteRows();
  });
}

PageDef BuildFavouritesPage(FavouritesPage& page) {
  const PageDef tabs = Placed(Column(), kTabs).With(Property::kFocusRoot, true).Keep(page.tabs);
  for (const PageIndex tab : TreeTabs()) tabs.Add(TabButton(tab));
  return FullPage({
                      .title = str::kFavouritesTitle,
                      .body =
                          {
                              Heading(str::kSetupTreeMap, kTabs.left, kTree.right),
                              Heading(str::kMyFavourites, kList.left, kList.right),
                              Placed(Card(), kTree),
                              Placed(Card(), kList),
                              Label(str::kFavouritesHelp, theme::Label(theme::kSmallSize, theme::kMutedText))
                                  .At(kList.left, kList.bottom + kGap)
                                  .Width(kList.width()),
                              tabs,
                              Inside(Column(theme::kTightGap), kTree)
                                  .With(Property::kFocusRoot, true)
                                  .Keep(page.tree),
                              Inside(Column(), kList).Keep(page.list),
                              TreeToolbar(),
                          },
                      .footer_buttons = {ListButton(str::kRecoverDefault, RecoverDefaultFavourites),
                                         ListButton(str::kDeleteAll, DeleteAllFavourites),
                                         FooterButton(str::kExitEscButton, ShowAdvancedMode)},
                  })
      .OnEscape(ShowAdvancedMode);
}

}  // namespace

void OnFavouritesKey() {
  if (!IsAdvancedModeShown()) return;
  // Built anew each time, since the drivers' forms may have changed.
  FavouritesPage& page = Page() = {};
  page.root = BuildFavouritesPage(page);
  ShowPageNode(page.root);
  BuildFavouriteRows();
  if (const std::vector<PageIndex> tabs = TreeTabs(); !tabs.empty()) ShowTreeMapPage(tabs.front());
  FocusPageNode(*page.tabs);  // So that Left leads back to the tab on show.
  FocusPageNode(*page.tree);
}

}  // namespace foyer
