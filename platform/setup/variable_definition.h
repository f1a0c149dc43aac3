// How a board declares a setup variable. Its forms generator and its run-time code read the same list.
#pragma once

#include "platform/setup/database.h"

namespace foyer {

struct VariableDefinition {
  enum class Source : uint8_t {
    kBoard,      // `layout` is its default value, which the board stores while there is no other.
    kElsewhere,  // The engine or the platform writes it; `layout` only gives its shape.
  };

  VariableIndex index;
  VariableName id;
  ByteSpan layout;  // The bytes of the constant through whose members the forms name its fields.
  uint32_t attributes = uefi::kVariableDefaultAttributes;
  Source source = Source::kBoard;
  VariableFlags flags = {.efi_varstore = true};
  uint16_t varstore_id = 0;  // 0 lets the generator choose.
};

}  // namespace foyer
