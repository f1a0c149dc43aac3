// A wrapped text: a subtitle of a setup page, the help area, or the message in a box.
#pragma once

#include <string>

#include "engine/textui/setup_control.h"

namespace foyer {

class SubtitleControl : public SetupControl {
 public:
  // Shows the record's subtitle, as its conditions allow.
  Status Initialize(const SetupControlRecord& record) override;

  Status Draw() override;
  // Succeeds only for the tick after which the control is due to be drawn again.
  Status HandleAction(ActionRecord& action) override;
  Result<int> GetControlHeight(int width) const override;

  // For a control without a record.
  void SetText(std::u16string_view text) { text_ = text; }
  Status SetSubtitleStyle(TextAlignment alignment);
  // The keys "k" and "m" then scroll a text that has more lines than the control has rows.
  void MakeScrollable() { scrollable_ = true; }

 private:
  std::u16string Text() const;

  std::u16string text_;
  TextAlignment alignment_ = TextAlignment::kLeft;
  bool scrollable_ = false;
  int first_line_ = 0;
  uint8_t refresh_countdown_ = 0;
};

}  // namespace foyer
