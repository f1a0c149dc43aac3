// One page of the text-mode setup: the whole screen, with the page's controls in it.
#pragma once

#include "engine/textui/setup/menu_control.h"
#include "engine/textui/setup/setup_frame.h"
#include "engine/textui/subtitle_control.h"

namespace foyer {

class SetupPage : public CallbackObject {
 public:
  SetupPage(SetupApplication& application, PageIndex index);

  // The controls are built again before their next use, but never inside a handler or under an open list.
  void MarkChanged() { changed_ = true; }
  void SelectOnArrival(uefi::QuestionId question) { wanted_question_ = question; }
  bool HasActiveControl() const { return frame_.HasActiveControl(); }

  // Back to the page that the user came from, else to the parent. Does nothing while the page is
  // inconsistent.
  void LeaveSubPage();

  Status Draw() override;
  // Also applies the changes that drivers have made to their forms.
  Status HandleAction(ActionRecord& action) override;

 private:
  const SetupPageRecord& record() const { return *GetPageRecord(index_); }
  void BuildIfChanged();
  Status Dispatch(ActionRecord& action);
  Status OnEscape();

  SetupApplication& application_;
  const PageIndex index_;
  SetupFrame frame_;
  std::optional<MenuControl> menu_;
  SubtitleControl help_;
  bool changed_ = true;
  uefi::QuestionId wanted_question_ = 0;
};

}  // namespace foyer
