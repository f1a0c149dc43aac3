// The settings that a panel of the front end's own shows in place of a form: a form keeps them only so that
// loading defaults resets them, with a question that no page shows and that has no prompt. The panel's texts
// name them wherever a setting is named by its question.
#pragma once

#include <span>
#include <string>

#include "platform/setup/variables.h"
#include "platform/support/bytes.h"
#include "platform/uefi/hii.h"

namespace foyer {

struct PanelSetting {
  VariableIndex variable;
  size_t offset;
  uefi::StringId name;                     // The panel's title.
  std::span<const uefi::StringId> values;  // The panel's names of the values 0, 1 and on.

  // A value that the panel has no name for reads as its number, as an option's does.
  std::u16string ValueText(ByteSpan value) const;
};

// Null for the bytes that no panel shows.
const PanelSetting* FindPanelSetting(VariableIndex variable, size_t offset);

}  // namespace foyer
