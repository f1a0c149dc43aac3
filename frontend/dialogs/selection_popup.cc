/*
 * Runs a modal list and returns the picked row, for direct callers and for the POST manager's
 * popup. The choice arrives through SelectionMade and SelectionResult, which are reset before the
 * box opens and read after it closes. The protocol function first drops hidden items, then turns
 * the picked row back into an index of the caller's array.
 */
#include "frontend/dialogs/selection_popup.h"

#include <algorithm>

#include "frontend/dialogs/confirm_box.h"
#include "frontend/dialogs/dialog_frame.h"
#include "platform/support/scoped_value.h"
#include "strings/dialogs.h"
#include "toolkit/runtime/front_end_calls.h"

namespace foyer {
namespace {

bool IsHidden(const PopupListItem& item) {
  return item.state == PopupItemState::kHotKey || item.state == PopupItemState::kClosingHotKey;
}

}  // namespace

std::optional<size_t> PopupSelectOne(TextSource title, TextSource help, std::vector<std::u16string> texts) {
  // Another popup may be open beneath this one, as under a screen capture.
  const ScopedValue made(SelectionMade, false);
  const ScopedValue result(SelectionResult, 0);
  if (texts.empty()) {
    ShowNoticeBox({.title = str::kErrorTitle, .message = str::kNoValidFile});
    return std::nullopt;
  }

  const PageDef list = DialogList(std::move(texts));
  // OK sends Enter to the list, so that the button and the key choose the marked row alike.
  const Action choose_marked_row = [&list] { list.node().view()->OnKey(KeyKind::kEnter); };
  RunModalBox(Dialog({.title = std::move(title),
                      .text = std::move(help),
                      .body = {list},
                      .buttons = {OkButton(choose_marked_row), CancelButton()}}));
  // Row 0 is a valid choice, so the flag, not the result, tells a choice from leaving.
  return SelectionMade ? std::optional<size_t>(SelectionResult) : std::nullopt;
}

Status EFIAPI PostMgrGraphicalPopupSelect(HiiHandle package, StringId title, StringId help,
                                          PopupListItem* items, uint16_t count, uint16_t* selected) {
  if (!items || !selected) return Status::kInvalidParameter;
  if (!package) package = kEnginePackage;

  const std::span all(items, count);
  // Runs parallel to the texts, as rows count visible items only: with the first of three items
  // hidden, row 1 has the third item's token.
  std::vector<StringId> tokens;
  std::vector<std::u16string> texts;
  for (PopupListItem& item : all) {
    // Writes to the caller's array: the hidden token alone also gives the item a hidden state.
    if (item.token == PopupListItem::kHidden && !IsHidden(item)) item.state = PopupItemState::kHotKey;
    if (IsHidden(item)) continue;
    tokens.push_back(item.token);
    texts.push_back(HiiText(package, item.token));
  }

  const std::optional<size_t> row =
      PopupSelectOne(HiiText(package, title), HiiText(package, help), std::move(texts));
  if (!row) return Status::kUnsupported;
  *selected = std::ranges::find(all, tokens[*row], &PopupListItem::token) - all.begin();
  return Status::kSuccess;
}

}  // namespace foyer
