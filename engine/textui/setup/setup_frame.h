// The frame that holds a page's controls: their selection, the window onto them, and the scroll bar.
#pragma once

#include "engine/textui/setup/page_control.h"

namespace foyer {

class SetupFrame : public CallbackObject {
 public:
  explicit SetupFrame(SetupApplication& application) : application_(application) {}

  // Takes the page's controls in place of those it had, and keeps its position among them.
  void Fill(const SetupPageRecord& page);

  PageControl* selected() const { return selected_ ? controls_[*selected_].get() : nullptr; }
  bool HasActiveControl() const { return selected() && selected()->IsEditing(); }
  void SelectQuestion(uefi::QuestionId question);
  void SelectFirst();

  // Settles the selection, too: conditions may have changed.
  Status Draw() override;
  Status HandleAction(ActionRecord& action) override;

 private:
  void AddControl(ShownControl shown);

  // Positions count in `controls_`; a direction is 1 or -1.
  void Measure();
  std::optional<int> NextShown(int from, int direction) const;
  int FarEndOfWindow(int near_end, int direction) const;
  int last() const { return FarEndOfWindow(first_, 1); }
  void AnchorWindow(int edge, int direction);

  bool Select(int position);
  bool SelectInWindow(int from, int direction);
  void DropSelection();
  void Settle();
  Status MoveSelection(int direction);
  bool TurnPage(int direction);

  Status Navigate(KeyKind key);
  void DrawScrollBar() const;

  SetupApplication& application_;
  PageIndex page_ = kRootPage;
  std::vector<std::unique_ptr<PageControl>> controls_;
  std::vector<int> heights_;  // As last measured; 0 for a hidden control.
  std::optional<int> selected_;
  int first_ = 0;
};

}  // namespace foyer
