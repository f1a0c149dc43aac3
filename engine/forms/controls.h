// A control's value, its options, and the ways to find one.
#pragma once

#include "engine/data/setup_tables.h"
#include "engine/data/variable_cache.h"
#include "engine/forms/ifr/ifr_fields.h"

namespace foyer {

inline size_t IfrGetVarOffset(const SetupControlRecord& control) { return control.var_offset; }

// By the control's kind; for an ordered list its number of places.
size_t GetControlValueWidth(const SetupControlRecord& control);
// The bytes of its value: the question's width, or for an ordered list those of its present options.
size_t GetControlStorageWidth(const SetupControlRecord& control);

// The control's bytes in the live cache. A control without storage reads as zeros and writes nothing.
Status ReadControlValue(const SetupControlRecord& control, MutableByteSpan value,
                        ValueSource source = ValueSource::kLiveCache);
Status WriteControlValue(const SetupControlRecord& control, ByteSpan value);

// The same for the first 8 bytes, at most, of the question's width.
Result<uint64_t> ReadControlNumber(const SetupControlRecord& control);
Status WriteControlNumber(const SetupControlRecord& control, uint64_t number);

// The options that are not suppressed now. A checkbox has "Disabled" and "Enabled".
OptionList GetControlOptionList(const SetupControlRecord& control);

struct OptionValueType {
  uefi::IfrType type;
  size_t width;
};
// Of the first option that is not suppressed; one byte when there is none.
OptionValueType GetOptionValueType(const SetupControlRecord& control);

// A text as a string question stores it: cut or padded with zeros to `width` bytes.
Bytes StoredText(std::u16string_view text, size_t width);

// Such passwords pass through the encoder before they are stored.
bool IsEncodedPasswordControl(const SetupControlRecord& control);

// The position of a question among the controls of a page.
std::optional<size_t> FindQuestionIndex(PageIndex page, uefi::QuestionId question);

// The question on that page, else on the first page of the same driver that has it. Null when there is none.
SharedControl FindQuestion(PageIndex page, uefi::QuestionId question);

// The record that now has this key, or null.
SharedControl FindControl(ControlKey key);

// Among the variables of the control's driver.
std::optional<VariableIndex> FindVariableByVarstoreId(uefi::VarstoreId id, const SetupControlRecord& control);

// Every control of every page that has a driver, in order.
std::vector<SharedControl> AllControls();

// For whoever adds or removes the controls of a page.
void InvalidateQuestionIndex();

}  // namespace foyer
