#include "frontend/pages/optional_items.h"

#include "frontend/bridge/control_values.h"
#include "frontend/dialogs/confirm_actions.h"
#include "strings/text_boxes.h"

namespace foyer {

std::vector<PageDef> SlideInPanelButtons() {
  return {Button(str::kLoadPreviousValues, ConfirmLoadPreviousValues).Width(theme::kFieldWidth),
          Button(str::kLoadOptimizedDefaults, ConfirmLoadOptimizedDefaults).Width(theme::kFieldWidth),
          Button(str::kSaveAndExit, ConfirmSaveAndExit).Width(theme::kFieldWidth)};
}

PageDef ControlHelpItem(const SharedRow& row) {
  return Label([row] { return row->shown.HelpText(); }, theme::Label(theme::kCaptionSize, theme::kMutedText))
      .State([row] { return ComputeConditionState(row->control()); });
}

}  // namespace foyer
