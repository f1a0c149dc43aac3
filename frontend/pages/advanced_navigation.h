// Moves the user through the pages of the advanced mode. CurrentPageIndex is the one that it shows.
#pragma once

#include "frontend/pages/control_row.h"

namespace foyer {

// A visit that began on the favourites tab counts its steps, so that going back ends there again.
enum class PageStep { kNone, kForward, kBack };

// Builds the page when need be. Nothing changes when there is no such page.
void ShowAdvancedPage(PageIndex page, PageStep step = PageStep::kNone);

// Shows the control's page under its own tab, with the focus on the control.
void ShowControl(const SetupControlRecord& control);

// Shows the page that was last shown under the tab.
void OnMenuTabClick(PageIndex tab);
// The tab's own page, without a transition.
void OpenMenuTab(PageIndex tab);

// One page up. On a top-level page they ask whether to leave: the first for good, the second for the Start
// page.
void OnBackButton();
void FollowFormChange();

// "Advanced \ USB Configuration"
std::u16string GetPagePathTitle(PageIndex page);

// Shows the page's present values and conditions; the second also expands its templates again.
void RefreshCurrentPage();
void RebuildCurrentPage();
// Once a second.
void RefreshTimedRows();

// The focus comes back to this row when its page has been built anew.
void RememberFocusedRow(const ControlRow& row);

}  // namespace foyer
