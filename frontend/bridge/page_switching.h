// Which page is on the screen, and which one the user comes back to.
#pragma once

#include "frontend/bridge/page_node.h"

namespace foyer {

// Brings a page to the screen with fresh values, and gives it the keyboard: to `focus`, else to the item that
// had it last, else to the first. Null does nothing.
//
// The page is kept for as long as it is in sight. So a dialog needs no owner: build it, show it, and it is
// gone when another page is shown. Keep a page that is to last in a PerEntry state.
void ShowPageNode(const SharedNode& page, const NodeRef& focus = {});

// Shows the page at the main loop's next pass, not from the handler that asks: for a handler whose own widget
// the page would replace. A later request takes the place of one that has not been carried out yet.
void RequestPageShow(const SharedNode& page, const NodeRef& focus = {});
// The main loop's part, on every pass: carries out the request, if there is one, and forgets it.
void ShowRequestedPage();

// The whole screen is new to the user: setup's first page, however setup was reached, or what comes back
// after a program. Like a box that has just come up, it takes no key pressed before it has been drawn.
void SettleNewScreen();

// Null before the first page.
const SharedNode& LastShownNode();
inline bool IsShownPage(const SharedNode& page) { return page && LastShownNode() == page; }

// The page that dialogs return to: the advanced mode, the easy mode or the like.
const SharedNode& MainPage();
void SetMainPage(SharedNode page);
void ShowAsMainPage(const SharedNode& page);
void ReturnToMainPage();

// Shows `page` and returns after CloseDialog, with the page that was shown before back on the screen.
// Meanwhile ModalBoxActive is set.
void RunModalBox(const SharedNode& page, const NodeRef& focus = {});
// Closes the dialog on top, and only that: ends the modal box that runs; without one, shows again the page
// that an overlay lies over, such as the fan page under the date and time; else returns to the main page.
void CloseDialog();

// A panel lies over a part of the shown page and leaves it the keyboard, as the FAQ's does. The next Esc that
// reaches the page closes it and goes no further; so does showing another page. A new panel closes the old.
void OpenPanel(std::function<void()> close);
// False when none was open.
bool ClosePanel();

// Gives the keyboard to the node, or to the first item in it that takes it, and scrolls that into sight. On a
// page that is not shown, it takes effect when that is. False when there is no such item.
bool FocusPageNode(PageNode& node);

// Makes a field take over what has been typed into it, as it does when it loses the focus.
void CommitPendingEdit();

// For what is in sight, after a change that can touch any page, such as that of the language.
void RefreshShownPages();

}  // namespace foyer
