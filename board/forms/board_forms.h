// Publishes the board's setup forms and keeps their variables.
#pragma once

#include <functional>

#include "board/forms/live_texts.h"
#include "platform/support/result.h"

namespace foyer::board {

// Stores the defaults of the settings that have no value yet, and hands the forms to the HII database. Runs
// before the driver starts.
Status PublishForms();
// Once the firmware volume is open: it says which version this is.
void RefreshMachineFacts();

// Connects a row of the monitor page, named by its prompt in "board_strings/forms.h", to its sensor.
void SetReadingSource(uefi::StringId row, std::function<Reading()> source);

}  // namespace foyer::board
