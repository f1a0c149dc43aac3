// Message boxes that wait for their answer.
#pragma once

#include "engine/textui/standard_boxes.h"
#include "frontend/bridge/page_def.h"
#include "platform/protocols/post_manager.h"

namespace foyer {

// Gives kFirstButton for Ok or Yes; kSecondButton for Cancel, No or Esc. Any type but kOk and kYesNo has Ok
// and Cancel. The texts may be string ids, fixed texts or both:
//
//   ShowMessageBox(str::kErrorTitle, u"Screen Capture Failed");
uint8_t ShowMessageBox(TextSource title, TextSource text, MessageBoxType type = MessageBoxType::kOk);
uint8_t ShowMessageBox(const MessageBoxRecord& record, MessageBoxType type = MessageBoxType::kOk);

// The POST manager's message box while setup runs. `button` may be null.
ShowMessageBoxFunction ShowMessageText;

}  // namespace foyer
