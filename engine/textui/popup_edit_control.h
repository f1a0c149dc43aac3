// A popup in which a text or a password is typed. Reports TextEntered or Cancelled.
#pragma once

#include "engine/textui/popup_control.h"
#include "engine/textui/text_entry.h"

namespace foyer {

class PopupEditControl : public PopupControl {
 public:
  // Restores the screen when it goes. A hidden entry is masked and takes only printable ASCII.
  PopupEditControl(std::u16string_view title, size_t max_length, bool hidden);

  Status Draw() override;
  Status HandleAction(ActionRecord& action) override;

  void SetPopupEditText(std::u16string_view text) { entry_.SetText(text); }
  std::u16string_view text() const { return entry_.text(); }

  // Behind the text as it was last drawn. Call it after the flush, which hides the cursor.
  void ShowCursor() const;

 private:
  void DrawPopupTitle(std::u16string_view text, int row) const override;
  int EntryRows(int width) const;
  KeyKind PointerMeaning(const ActionRecord& action) const;

  TextEntry entry_;
  int cursor_column_ = 0;
  int cursor_row_ = 0;
};

}  // namespace foyer
