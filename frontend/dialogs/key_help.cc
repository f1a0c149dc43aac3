#include "frontend/dialogs/key_help.h"

#include "engine/forms/hii_strings.h"
#include "frontend/dialogs/dialog_frame.h"
#include "platform/support/text.h"
#include "strings/dialogs.h"

namespace foyer {
namespace {

constexpr int kLineHeight = 28;
constexpr int kKeyWidth = 104;
constexpr std::u16string_view kAfterKey = u": ";

// The text has a line "key: what it does" for each key.
PageDef KeyTable(std::u16string_view text) {
  const PageDef table = Group();
  int y = 0;
  for (const std::u16string_view line : Split(text, u'\n')) {
    const size_t key_end = line.find(kAfterKey);
    const bool has_key = key_end != line.npos;
    const std::u16string key(line.substr(0, has_key ? key_end : 0));
    const std::u16string meaning(line.substr(has_key ? key_end + kAfterKey.size() : 0));
    table.Children({
        Label(key, theme::Line()).At(0, y).Sized(kKeyWidth, kLineHeight),
        Label(meaning, theme::Line(theme::kBodySize, theme::kMutedText))
            .At(kKeyWidth, y)
            .Sized(kDialogWidth - kKeyWidth, kLineHeight),
    });
    y += kLineHeight;
  }
  return table.With(Property::kHeight, y);
}

}  // namespace

void ShowKeyHelp() {
  ShowPageNode(Dialog({.title = str::kKeyHelpTitle,
                       .body = {KeyTable(EngineText(str::kKeyHelpText))},
                       .buttons = {OkButton(CloseDialog)}}));
}

}  // namespace foyer
