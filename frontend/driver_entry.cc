#include "frontend/driver_entry.h"

#include "engine/core/engine.h"

namespace foyer {

Status EFIAPI DriverEntry(Handle image, uefi::SystemTable* system_table) {
  return EngineEntry(image, system_table);
}

}  // namespace foyer
