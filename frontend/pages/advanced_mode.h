// The advanced mode: the screen with the menu tabs, in which the engine's pages are shown.
#pragma once

#include "engine/data/setup_tables.h"
#include "frontend/bridge/page_def.h"

namespace foyer {

// The page area, in which advanced_pages.h hangs the pages.
inline constexpr Size kPageAreaSize{837, 500};

// Builds the screen, its tabs and their pages.
void BuildAdvancedPages();

// Null until it is built.
const SharedNode& AdvancedRoot();
bool IsAdvancedModeShown();
PageNode& PageArea();

// Makes it the main page again, as the user left it.
void ShowAdvancedMode();
void OnToggleModeKey();

// After the drivers' forms changed.
void RebuildMenuTabs();
// Marks the tab of a top-level page, without showing that page.
void SelectPageTab(PageIndex tab);

void ShowHelpLine(TextSource text);

}  // namespace foyer
