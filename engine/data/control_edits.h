// What showing and editing a control mean for its value, in the graphical and in the text-mode setup alike.
//
// An edit goes into the live cache and is then put to the control's driver. It fails when the driver refuses,
// and the old value is back then.
#pragma once

#include "engine/data/setup_tables.h"

namespace foyer {

// Empty for a missing string. These may hold colour escapes.
std::u16string ControlText(const SetupControlRecord& control, StringId id);
std::u16string ControlPromptText(const SetupControlRecord& control);
std::u16string ControlHelpText(const SetupControlRecord& control);

// The position of the first option with that value.
std::optional<size_t> FindOptionIndex(const OptionList& list, uint64_t value);

// When the value matches no option, the default option, or else the smallest, is written into the live cache.
// Nothing when there are no options or the value cannot be read.
std::optional<size_t> CurrentOptionIndex(const SetupControlRecord& control, const OptionList& list);

// Choosing one of its options, but the first, deletes that boot or driver option.
bool IsDeletionList(const SetupControlRecord& control);

Result<std::u16string> ReadControlText(const SetupControlRecord& control);

// By the limits of a string or password question.
bool IsLengthInRange(const SetupControlRecord& control, std::u16string_view text);

// Sends "changing" for an interactive control.
Status AskDriver(const SetupControlRecord& control);

// An accepted edit of a control that asks for a reset sets SetupResetFlag.
Status EditBytes(const SetupControlRecord& control, ByteSpan value);
Status EditNumber(const SetupControlRecord& control, uint64_t number);
Status EditString(const SetupControlRecord& control, std::u16string_view text);
Status EditOption(const SetupControlRecord& control, size_t index);

// Takes only the date, or only the time, from `edited`.
Status EditDateOrTime(const SetupControlRecord& control, const uefi::Time& edited);

// Sends an action's configuration string and tells its driver.
void RunActionControl(const SetupControlRecord& control);

}  // namespace foyer
