#include "frontend/dialogs/confirm_box.h"

#include "frontend/dialogs/dialog_frame.h"

namespace foyer {
namespace {

void ShowBox(const MessageBoxRecord& record, std::vector<PageDef> buttons) {
  ShowPageNode(Dialog({.title = BoxText(record, record.title),
                       .text = BoxText(record, record.message),
                       .buttons = std::move(buttons)}));
}

}  // namespace

TextSource BoxText(const MessageBoxRecord& record, StringId id) {
  return id == 0 ? std::u16string() : HiiText(record.hii_handle, id);
}

void ShowConfirmBox(const MessageBoxRecord& record, Action ok, Action cancel) {
  ShowBox(record, {OkButton(std::move(ok)), CancelButton(std::move(cancel))});
}

void ShowNoticeBox(const MessageBoxRecord& record, Action ok) { ShowBox(record, {OkButton(std::move(ok))}); }

}  // namespace foyer
