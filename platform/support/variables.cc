#include "platform/support/variables.h"

namespace foyer {

Result<PoolBuffer> GetVariableAlloc(const VariableName& variable, uint32_t* attributes) {
  uint32_t stored_attributes = 0;
  PoolBuffer value = TRY(ReadSized([&](void* buffer, size_t* size) {
    return Runtime().GetVariable(variable.name, &variable.vendor, &stored_attributes, size, buffer);
  }));
  if (attributes) *attributes = stored_attributes;
  return value;
}

Status WriteVariable(const VariableName& variable, uint32_t attributes, ByteSpan value) {
  return Runtime().SetVariable(variable.name, &variable.vendor, attributes, value.size(), value.data());
}

Status ReplaceVariable(const VariableName& variable, uint32_t attributes, ByteSpan value) {
  uint32_t stored = 0;
  if (GetVariableAlloc(variable, &stored) && stored != attributes)
    TRY(Runtime().SetVariable(variable.name, &variable.vendor, stored, 0, nullptr));
  return WriteVariable(variable, attributes, value);
}

Status DeleteVariable(const VariableName& variable) { return WriteVariable(variable, 0, {}); }

}  // namespace foyer
