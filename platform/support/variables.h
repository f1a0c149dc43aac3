// UEFI variables.
#pragma once

#include "platform/support/byte_reader.h"
#include "platform/support/pool.h"
#include "platform/support/services.h"

namespace foyer {

// A variable's identity. Each is declared once, as a constant.
struct VariableName {
  const char16_t* name;
  Guid vendor;
};

constexpr VariableName GlobalVariable(const char16_t* name) { return {name, uefi::kGlobalVariableGuid}; }

// The whole value. `attributes` is written only on success.
Result<PoolBuffer> GetVariableAlloc(const VariableName& variable, uint32_t* attributes = nullptr);

// A variable of a fixed size; any other size is kBadBufferSize.
template <Plain T>
Result<T> ReadVariable(const VariableName& variable, uint32_t* attributes = nullptr) {
  const PoolBuffer value = TRY(GetVariableAlloc(variable, attributes));
  if (value.size() != sizeof(T)) return Status::kBadBufferSize;
  return ReadAt<T>(value);
}

Status WriteVariable(const VariableName& variable, uint32_t attributes, ByteSpan value);
// Attributes of 0 delete a stored one whatever its attributes; only a signed record refuses.
Status DeleteVariable(const VariableName& variable);

// For a value that only this boot's findings make. An operating system can store one of the same name, with
// attributes that make a plain write fail: a stored one is deleted with its own attributes first.
Status ReplaceVariable(const VariableName& variable, uint32_t attributes, ByteSpan value);

}  // namespace foyer
