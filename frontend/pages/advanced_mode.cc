#include "frontend/pages/advanced_mode.h"

#include "frontend/bridge/engine_pages.h"
#include "frontend/bridge/page_binding.h"
#include "frontend/bridge/page_switching.h"
#include "frontend/bridge/per_entry.h"
#include "frontend/dialogs/change_log_dialogs.h"
#include "frontend/dialogs/confirm_actions.h"
#include "frontend/pages/advanced_navigation.h"
#include "frontend/pages/advanced_pages.h"
#include "frontend/pages/easy_mode.h"
#include "frontend/pages/fan_page.h"
#include "frontend/pages/favourites_page.h"
#include "frontend/pages/monitor_panel.h"
#include "frontend/pages/page_frame.h"
#include "images/setup.h"
#include "strings/advanced.h"
#include "toolkit/containers/page_container.h"
#include "toolkit/runtime/listener_node.h"

namespace foyer {
namespace {

constexpr int kFrameWidth = kDesignWidth - kMonitorPanelWidth;
constexpr int kFrameHeight = kFooterTop - kHeaderHeight;

constexpr int kTabsX = 10;
constexpr int kTabHeight = 40;
constexpr int kTabPadding = 14;
constexpr int kPageAreaY = kTabHeight + theme::kGap;

constexpr int kHelpTop = kPageAreaY + kPageAreaSize.height + theme::kTightGap;
constexpr int kHelpY = kHelpTop + theme::kGap;
constexpr int kHelpX = theme::kPageMargin + theme::kIconSize + 10;

struct AdvancedMode {
  SharedNode root;
  NodeRef tab_row;
  NodeRef page_area;
  NodeRef help_line;
  std::vector<PageIndex> tabs;
  TextSource help;
  std::u16string help_read;  // What the help line's label last read from `help`.
  // Shows `help` at the end of the pass. A move of the focus from row to row clears the line and fills it
  // again, and so only what differs in the end is drawn.
  std::shared_ptr<CListenerNode> help_refresh;
};

AdvancedMode& Mode() { return PerEntry<AdvancedMode>(); }

PageDef MenuTab(PageIndex page) {
  const TextSource title = [page] { return GetPageRecord(page) ? PageTitle(*GetPageRecord(page)) : u""; };
  return FittedButton(
             title, [page] { OnMenuTabClick(page); }, theme::Tab(), kTabPadding)
      .With(Property::kHeight, kTabHeight);
}

// The label looks the text up, and the icon after it in the tree goes by what the label read.
PageDef HelpLine(AdvancedMode& mode) {
  return Group()
      .Sized(kFrameWidth, kFrameHeight - kHelpY)
      .With(Property::kClipChildren, true)
      .Children({
          Label([&mode] { return mode.help_read = mode.help(); },
                theme::Label(theme::kCaptionSize, theme::kMutedText))
              .At(kHelpX, 0)
              .Width(kFrameWidth - kHelpX - theme::kPageMargin),
          Picture(img::kHelpIcon, theme::kIconSize, theme::kIconSize)
              .At(theme::kPageMargin, 1)
              .HiddenWhen([&mode] { return mode.help_read.empty(); }),
      });
}

PageDef PageFrame(AdvancedMode& mode) {
  return PageDef(WidgetTypeId::kZevoSetupPageContainer)
      .At(0, kHeaderHeight)
      .Sized(kFrameWidth, kFrameHeight)
      .Children({
          Area(theme::kRule).At(0, kTabHeight).Sized(kFrameWidth, 1),
          Area(theme::kRule).At(0, kHelpTop).Sized(kFrameWidth, 1),
          HelpLine(mode).At(0, kHelpY).Keep(mode.help_line),
          Strip()
              .At(kTabsX, 0)
              .Sized(kFrameWidth - 2 * kTabsX, kTabHeight)
              .With({{Property::kActivateOnMove, true}, {Property::kFocusRoot, true}})
              .Keep(mode.tab_row),
          Group()
              .At(0, kPageAreaY)
              .Sized(kPageAreaSize.width, kPageAreaSize.height)
              .With({{Property::kNavigationMode, PageNavigationMode::kPassEverything},
                     {Property::kClipChildren, true}})
              .Keep(mode.page_area),
      });
}

PageDef BuildAdvancedSkeleton(AdvancedMode& mode) {
  return FullPage(
             {
                 .title = str::kAdvancedModeTitle,
                 .body = {PageFrame(mode), BuildMonitorPanel(kFrameHeight).At(kFrameWidth, kHeaderHeight)},
                 .header_buttons =
                     {
                         LanguageButton(),
                         HeaderButton(img::kFavouritesIcon, str::kFavouritesButton, OnFavouritesKey)
                             .Hint(str::kFavouritesHint),
                         HeaderButton(img::kFanControlIcon, str::kFanControlButton, OpenFanPage),
                         HeaderButton(img::kHotKeysIcon, str::kHotKeysButton, ShowGeneralHelp)
                             .Hint(str::kHotKeysHint),
                     },
                 .footer_buttons = {FooterButton(str::kLastModifiedButton, OpenLastModifiedDialog),
                                    FooterButton(str::kEasyModeButton, EnterVyMode), FaqButton()},
             })
      .OnEscape(OnBackButton)
      .OnTick(RefreshTimedRows);
}

}  // namespace

void BuildAdvancedPages() {
  Mode().root = BuildAdvancedSkeleton(Mode());
  RebuildMenuTabs();
  // One of them lists the other drivers' pages, and so becomes their parent.
  for (const PageIndex tab : Mode().tabs) BuildPageTreeRange(tab, tab + 1);
}

const SharedNode& AdvancedRoot() { return Mode().root; }

bool IsAdvancedModeShown() { return IsShownPage(AdvancedRoot()); }

PageNode& PageArea() { return *Mode().page_area; }

void ShowAdvancedMode() {
  RebuildCurrentPage();
  ShowAsMainPage(AdvancedRoot());
}

void OnToggleModeKey() {
  if (IsAdvancedModeShown()) {
    EnterVyMode();
  } else if (IsVyModeShown()) {
    LeaveVyMode();
  }
}

void RebuildMenuTabs() {
  AdvancedMode& mode = Mode();
  std::vector<PageIndex> tabs = MenuTabPages();
  if (!mode.root || tabs == mode.tabs) return;
  mode.tabs = std::move(tabs);
  mode.tab_row->RemoveChildren();
  for (const PageIndex page : mode.tabs) mode.tab_row->AppendChild(MenuTab(page));
  ApplyPageNodeUpdates(*mode.tab_row);
}

void SelectPageTab(PageIndex tab) {
  AdvancedMode& mode = Mode();
  const auto found = std::ranges::find(mode.tabs, tab);
  if (found != mode.tabs.end()) FocusPageNode(*mode.tab_row->children()[found - mode.tabs.begin()]);
}

void ShowHelpLine(TextSource text) {
  AdvancedMode& mode = Mode();
  mode.help = std::move(text);
  if (!mode.help_line) return;
  CView* line = mode.help_line->view();
  if (!line) return RefreshPage(*mode.help_line);
  if (!mode.help_refresh || mode.help_refresh->orphaned()) {
    mode.help_refresh = std::make_shared<CListenerNode>(*line, [&mode] {
      if (mode.help_line) RefreshPage(*mode.help_line);
    });
  }
  mode.help_refresh->MarkPending();
}

}  // namespace foyer
