#include "frontend/dialogs/message_box.h"

#include "frontend/dialogs/confirm_box.h"
#include "frontend/dialogs/dialog_frame.h"

namespace foyer {

uint8_t ShowMessageBox(TextSource title, TextSource text, MessageBoxType type) {
  uint8_t answer = kSecondButton;
  const Action accept = [&answer] {
    answer = kFirstButton;
    CloseDialog();
  };
  std::vector<PageDef> buttons = {OkButton(accept)};
  if (type == MessageBoxType::kYesNo) {
    buttons = {OkButton(accept).Text(str::kYes), CancelButton().Text(str::kNo)};
  } else if (type != MessageBoxType::kOk) {
    buttons.push_back(CancelButton());
  }
  RunModalBox(Dialog({.title = std::move(title), .text = std::move(text), .buttons = std::move(buttons)}));
  return answer;
}

uint8_t ShowMessageBox(const MessageBoxRecord& record, MessageBoxType type) {
  return ShowMessageBox(BoxText(record, record.title), BoxText(record, record.message), type);
}

Status EFIAPI ShowMessageText(const char16_t* title, const char16_t* message, MessageBoxType type,
                              uint8_t* button) {
  const uint8_t answer = ShowMessageBox(title, message, type);
  if (button) *button = answer;
  return Status::kSuccess;
}

}  // namespace foyer
