// The box that asks before something is done. It does not wait: the answer comes through an action.
#pragma once

#include "engine/textui/standard_boxes.h"
#include "frontend/bridge/page_def.h"
#include "frontend/bridge/page_switching.h"

namespace foyer {

// One of the record's texts.
TextSource BoxText(const MessageBoxRecord& record, StringId id);

// Each action must show a page, or end setup. Esc closes the box alone, as CloseDialog does.
void ShowConfirmBox(const MessageBoxRecord& record, Action ok, Action cancel = ReturnToMainPage);

// A box that only informs.
void ShowNoticeBox(const MessageBoxRecord& record, Action ok = ReturnToMainPage);

}  // namespace foyer
