// The box that shows how far a long operation has come. Each call draws one frame and returns.
#pragma once

#include <string_view>

#include "platform/protocols/post_manager.h"

namespace foyer {

// kCreate hides the cursor, and kClose brings it back with the page that was shown before.
void ShowProgressBox(ProgressAction action, std::u16string_view title = {}, std::u16string_view text = {},
                     size_t percent = 0);

// The POST manager's progress box while setup runs. An update without `key` is kUnsupported.
ShowProgressBoxFunction PostMgrGraphicalProgress;

}  // namespace foyer
