// Variables, the real-time clock and the reset.
#pragma once

#include <optional>
#include <string>

#include "platform/support/variables.h"

namespace foyer::sim {

void ProvideRuntimeServices(uefi::RuntimeServices& services);

struct StoredVariable {
  std::u16string name;
  Guid vendor;
  uint32_t attributes;
  Bytes value;

  friend bool operator==(const StoredVariable&, const StoredVariable&) = default;
};

// All variables, for a test to read and change behind the services' back.
inline std::vector<StoredVariable> Nvram;

// The first with that name and, when one is given, that vendor. Null when there is none.
StoredVariable* FindVariable(std::u16string_view name, const Guid* vendor = nullptr);

// Set once the firmware has reset the machine.
inline std::optional<uefi::ResetType> ResetRequest;

}  // namespace foyer::sim
