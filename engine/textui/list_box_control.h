// A popup list that scrolls. Reports ItemChosen or Cancelled.
#pragma once

#include <string>
#include <vector>

#include "engine/textui/popup_control.h"

namespace foyer {

struct ListBoxItem {
  std::u16string text;
  bool separator = false;
  PopupItemState state = PopupItemState::kNormal;
  HotKey key = {};

  bool hidden() const { return state == PopupItemState::kHotKey || state == PopupItemState::kClosingHotKey; }
  bool selectable() const { return !separator && !hidden() && state != PopupItemState::kDisabled; }
  bool HasHotKey(const EngineKeyData& pressed) const;
};

// Every index is a position among all the items that it was given, hidden ones included.
class ListBoxControl : public PopupControl {
 public:
  enum class Mode {
    kOptions,  // The values of a question, in a plain window. Page Up and Page Down work.
    kMenu,     // With sections for the title and a help text.
  };

  // Restores the screen when it goes.
  ListBoxControl(std::u16string_view title, Mode mode);

  // Takes the title and the items from a question's prompt and options.
  Status Initialize(const SetupControlRecord& record) override;

  // Sizes the list for the items and selects the first that can be.
  void SetListBoxItems(std::vector<ListBoxItem> items, std::u16string_view help = {});
  const std::vector<ListBoxItem>& items() const { return items_; }

  size_t current() const { return shown_.empty() ? 0 : shown_[line_]; }
  // Ignores an index that is hidden or out of range.
  void SetCurrent(size_t index);
  // To the nearest item that can be selected, `step` (1 or -1) at a time and around the ends.
  void MoveSelection(int step);

  // The row of the screen in which the current item was last drawn.
  int CurrentRow() const { return area_.row + 1 + line_ - first_line_; }

  Status Draw() override;
  Status HandleAction(ActionRecord& action) override;

 private:
  int PageLines() const { return std::max(area_.height - 2, 1); }
  bool Scrolls() const { return std::ssize(shown_) > PageLines(); }
  void FitToItems();
  void DrawItem(int line) const;
  void DrawScrollBar() const;
  void TurnPage(int direction);
  void FireHotKey(const EngineKeyData& key);

  const Mode mode_;
  std::vector<ListBoxItem> items_;
  std::vector<size_t> shown_;  // The index of the item in each line.
  int line_ = 0;
  int first_line_ = 0;
};

}  // namespace foyer
