// The text-mode boxes behind the POST manager's slots, which run while no driver overrides them. The
// arguments are those of the slots. An output pointer may be null where the caller does not want the value.
#pragma once

#include "engine/textui/standard_boxes.h"
#include "platform/protocols/post_manager.h"

namespace foyer {

// These return when the user has answered.
ShowMessageBoxFunction TextMessageBox;
ShowMessageBoxExFunction TextMessageBoxEx;
ShowPopupListFunction RunPopupList;
ShowEditFieldsFunction TextEditFields;

// Gives the chosen button, or kNoButton when the box could not be shown.
uint8_t ShowMessageBoxRecord(const MessageBoxRecord& record, MessageBoxType type);

// These leave their box on the screen.
ShowProgressBoxFunction TextProgressBox;
ShowInfoBoxFunction TextInfoBox;

// An engine string in a box without title and buttons. It goes away after `seconds`, unless that is 0.
Status ShowBootFlowBox(StringId message, size_t seconds);

}  // namespace foyer
