// What every dialog shares: a card in the middle of the dimmed page, with a title, a body and buttons.
//
//   ShowPageNode(Dialog({.title = str::kBootMenu,
//                        .body = {DialogList(BootMenuNames, BootEntry)},
//                        .buttons = {CancelButton()}}));
#pragma once

#include "frontend/bridge/page_def.h"
#include "frontend/bridge/page_switching.h"

namespace foyer {

inline constexpr int kDialogWidth = 512;

struct DialogContent {
  TextSource title;
  TextSource text = {};            // Under the title; the card grows with it.
  std::vector<PageDef> body = {};  // One below the other. An item without a width gets the dialog's.
  std::vector<PageDef> buttons = {};
  Action escape = CloseDialog;
  int width = kDialogWidth;  // Within the card's margins.
};

// The arrow keys and Tab cycle through the items of the body and the buttons.
PageDef Dialog(DialogContent content);

PageDef OkButton(Action action);
PageDef CancelButton(Action action = CloseDialog);

// A list for a dialog's body. It is as high as the rows that it has now, within limits, and scrolls beyond
// that. Each row is one line, which ends in an ellipsis when its text is too long.
PageDef DialogList(std::vector<std::u16string> texts, std::function<void(size_t row)> choose = {});

// A line of a dialog's body: a caption, and on the right an edit box, a combo box or a switch.
PageDef DialogField(TextSource caption, const PageDef& field);

}  // namespace foyer
