// The popup in which the user picks one of a list of texts.
#pragma once

#include "frontend/bridge/page_def.h"
#include "platform/protocols/post_manager.h"

namespace foyer {

// Waits for the choice. Nothing when the user left without one; an empty list shows an error box instead.
std::optional<size_t> PopupSelectOne(TextSource title, TextSource help, std::vector<std::u16string> texts);

// The POST manager's popup list while setup runs. No choice is kUnsupported.
ShowPopupListFunction PostMgrGraphicalPopupSelect;

}  // namespace foyer
