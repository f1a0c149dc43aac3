// A message with a row of buttons or a progress bar. Reports ButtonChosen.
#pragma once

#include <string>
#include <vector>

#include "engine/textui/popup_control.h"
#include "engine/textui/subtitle_control.h"

namespace foyer {

class MessageBoxControl : public PopupControl {
 public:
  struct Content {
    std::u16string title;
    std::u16string message;
    std::u16string legend;  // In the bottom line of a box without buttons.
    BoxColour colour = BoxColour::kDefault;
    MessageBoxType type = MessageBoxType::kNoButtons;
    std::vector<std::u16string> custom_buttons;
  };

  // The buttons that a type asks for, without its alignment.
  static MessageBoxType ButtonKindOf(MessageBoxType type);

  // Over the graphical setup the box restores the screen when it goes. In the boot phase it clears it first.
  explicit MessageBoxControl(Content content);

  // Also flushes.
  Status Draw() override;
  Status HandleAction(ActionRecord& action) override;

  // The box keeps its size.
  void SetMessage(std::u16string_view message) { label_.SetText(message); }
  void SetPercentage(size_t percentage) { percentage_ = std::min<size_t>(percentage, 100); }

  // Brings back the cells that the box covered, except those that were drawn over since.
  void Erase();

 private:
  struct CoveredCell {
    int index;
    TextCell before;
    TextCell drawn;
  };

  int WidthFor(const Content& content) const;
  int ButtonRowWidth() const;
  int ButtonColumn(size_t index) const;
  int ExtraRows() const;
  void DrawButtons() const;
  void DrawProgressBar() const;
  void RememberCoveredCells();

  const MessageBoxType kind_;
  const std::u16string legend_;
  std::vector<std::u16string> buttons_;
  SubtitleControl label_;
  uint8_t selected_ = kFirstButton;
  int percentage_ = 0;
  std::vector<CoveredCell> covered_;
};

}  // namespace foyer
