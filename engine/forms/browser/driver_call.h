// Marks the time that the engine spends inside another driver's HII code.
#pragma once

#include "engine/data/setup_tables.h"
#include "platform/support/scoped_value.h"

namespace foyer {

// A driver may use the browser's copy of its variables only while one of these is set.
inline bool InDriverCall = false;
inline bool InCallback = false;

// Whom the innermost call is for.
inline HiiHandle CurrentCallbackHandle = nullptr;
inline VariableIndex CurrentCallbackVariable = kNoVariable;

// That of the driver that published the package list.
Result<uefi::HiiConfigAccessProtocol*> GetConfigAccess(HiiHandle handle);

// Lives as long as a call into a driver. Calls nest.
class DriverCall {
 public:
  explicit DriverCall(HiiHandle handle, VariableIndex variable = kNoVariable)
      : handle_(CurrentCallbackHandle, handle), variable_(CurrentCallbackVariable, variable) {}

 private:
  ScopedValue<bool> inside_{InDriverCall, true};
  ScopedValue<HiiHandle> handle_;
  ScopedValue<VariableIndex> variable_;
};

}  // namespace foyer
