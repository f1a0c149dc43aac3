#include "frontend/dialogs/edit_dialog.h"

#include <algorithm>

#include "engine/forms/hii_strings.h"
#include "frontend/dialogs/dialog_frame.h"
#include "strings/popups.h"

namespace foyer {

std::optional<std::u16string> AskForText(TextSource title, TextSource prompt, std::u16string text,
                                         size_t max_length) {
  const LengthRange lengths{.maximum = static_cast<uint16_t>(std::min<size_t>(max_length, UINT16_MAX))};
  std::optional<std::u16string> answer;
  const PageDef field = PageDef(WidgetTypeId::kEditBox, theme::EditBox())
                            .Width(kDialogWidth)
                            .Limits([lengths] { return lengths; })
                            .Text(std::move(text))
                            .OnChange([&answer](const Value& typed) {
                              answer = *typed.text();
                              CloseDialog();
                            });
  const Action commit = [&field] { field.node().view()->OnKey(KeyKind::kEnter); };
  RunModalBox(Dialog({.title = std::move(title),
                      .text = std::move(prompt),
                      .body = {field},
                      .buttons = {OkButton(commit), CancelButton()}}));
  return answer;
}

void ShowEditBox(HiiHandle package, StringId title, StringId prompt, char16_t* text, size_t max_length) {
  const std::u16string before(text, std::find(text, text + max_length, u'\0'));
  const std::optional<std::u16string> answer =
      package ? AskForText(HiiText(package, title), HiiText(package, prompt), before, max_length)
              : AskForText(str::kEditBoxTitle, str::kEditBoxPrompt, before, max_length);
  if (answer) text[answer->copy(text, max_length)] = 0;
}

}  // namespace foyer
