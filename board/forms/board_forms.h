// Publishes the board's setup forms and keeps their variables.
#pragma once

#include <functional>

#include "board/forms/live_texts.h"
#include "platform/support/result.h"
#include "platform/support/variables.h"

namespace foyer::board {

// Stores the defaults of the settings that have no value yet, and hands the forms to the HII database. Runs
// before the driver starts.
Status PublishForms();
// Once the firmware volume is open: it says which version this is.
void RefreshMachineFacts();

// A stored setting where a question of the forms takes it, as setup shows it, and its default elsewhere: in
// each field that no question takes or edits. A setting of another size is the default whole, and so is a
// stored table that fails its rule.
Bytes AllowedSetting(const VariableName& variable, ByteSpan defaults);
template <Plain T>
T ReadSetting(const VariableName& variable, const T& defaults) {
  return ReadAt<T>(AllowedSetting(variable, AsBytes(defaults))).value_or(defaults);
}

// Connects a row of the monitor page, named by its prompt in "board_strings/forms.h", to its sensor.
void SetReadingSource(uefi::StringId row, std::function<Reading()> source);

}  // namespace foyer::board
