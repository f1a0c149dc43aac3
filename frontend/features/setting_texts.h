// The settings as plain texts, for the change log and the export.
#pragma once

#include <span>

#include "engine/data/setup_tables.h"

namespace foyer {

// False for the forms that only show information or act at once.
bool IsSettingsForm(const SetupPageRecord& page);

// The page's one-ofs, checkboxes, numbers and texts that are in sight, without the special controls.
std::vector<SharedControl> ListedSettings(const SetupPageRecord& page);

// Both without colours, and the prompt without blanks at its ends. `value` is the control's stored bytes; one
// that no option has reads as its number.
std::u16string SettingPrompt(std::u16string prompt);
std::u16string SettingPrompt(const SetupControlRecord& control);
std::u16string SettingValueText(const SetupControlRecord& control, ByteSpan value);

// Empty when it cannot be read.
Bytes LiveSettingValue(const SetupControlRecord& control);

// "[2026/12/26 14:45:05]"
std::u16string TimeStampText();

// A byte-order mark, the time stamp, and a line "prompt [value]" for each of the board's settings. Empty when
// there is none.
std::u16string BuildSettingsText();

}  // namespace foyer
