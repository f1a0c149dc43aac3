// A text that the user types, with no look of its own. It may be a password, so it leaves no copy behind.
#pragma once

#include <string>

#include "engine/textui/action_reader.h"

namespace foyer {

class TextEntry {
 public:
  TextEntry(size_t max_length, bool hidden);
  TextEntry(TextEntry&&) = default;
  ~TextEntry();

  size_t max_length() const { return max_length_; }
  const std::u16string& text() const { return text_; }
  // With a "*" for each character when the entry is hidden.
  std::u16string ShownText() const;

  // Cuts what is beyond the maximum length.
  void SetText(std::u16string_view text);

  // Appends a character or, for Backspace, removes one. A key that it cannot take runs the invalid-key hook.
  void Edit(const EngineKeyData& key, KeyKind meaning);

  // Revert goes back to the text at the last Commit or SetText.
  void Commit() { backup_.assign(text_); }
  void Revert() { text_.assign(backup_); }

 private:
  const size_t max_length_;
  const bool hidden_;
  std::u16string text_;
  std::u16string backup_;
};

}  // namespace foyer
