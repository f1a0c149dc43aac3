#include "engine/textui/text_entry.h"

#include "engine/core/hook_table.h"
#include "platform/support/wipe.h"

namespace foyer {

TextEntry::TextEntry(size_t max_length, bool hidden) : max_length_(max_length), hidden_(hidden) {
  text_.reserve(max_length);
  backup_.reserve(max_length);
}

TextEntry::~TextEntry() {
  Wipe(text_);
  Wipe(backup_);
}

std::u16string TextEntry::ShownText() const { return hidden_ ? std::u16string(text_.size(), u'*') : text_; }

void TextEntry::SetText(std::u16string_view text) {
  text_.assign(text.substr(0, max_length_));
  Commit();
}

void TextEntry::Edit(const EngineKeyData& key, KeyKind meaning) {
  if (meaning == KeyKind::kBackspace) {
    if (!text_.empty()) text_.pop_back();
    return;
  }
  if ((key.character == 0 || key.character == u'\r') && IsSilentKey(key)) return;
  const bool allowed = key.character >= u' ' && (!hidden_ || key.character <= u'~');
  if (allowed && text_.size() < max_length_) {
    text_ += key.character;
  } else {
    RunInvalidKeyHook();
  }
}

}  // namespace foyer
