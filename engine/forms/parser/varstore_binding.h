// Decides which setup variable holds the value of each question of a driver.
#pragma once

#include "engine/forms/parser/form_handles.h"

namespace foyer {

// Of the variable, one for each driver, in which its questions without storage keep their values while setup
// runs. It lives in the cache alone.
inline constexpr Guid kUnstoredValuesGuid = "5C0D7E3A-91B4-4F62-A8D7-2E6B14C9F053"_guid;

struct ValuePlace {
  VariableIndex variable = kNoVariable;
  uint16_t offset = 0;
};

class VarstoreBindings {
 public:
  // Finds or adds a variable for each varstore of the driver's form set.
  explicit VarstoreBindings(HiiHandleRecord& driver);

  // A question whose varstore is not declared has no place. Each name in a name/value store is a variable.
  ValuePlace GetQuestionVariable(Opcode question);

 private:
  void BindVarstore(Opcode varstore);
  VariableIndex VariableForName(VariableIndex store, Opcode question);
  ValuePlace PlaceWithoutVarstore(Opcode question);

  HiiHandleRecord& driver_;
  std::map<uefi::VarstoreId, VariableIndex> bindings_;
};

// For a driver that is gone: frees its variables for whoever declares them next.
void ReleaseVariables(HiiHandle handle);

}  // namespace foyer
