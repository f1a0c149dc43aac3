/*
 * Installs the graphical front end before the engine starts, so that the engine finds it from the
 * beginning.
 */
#include "frontend/driver_entry.h"

#include "engine/core/engine.h"
#include "frontend/bridge/graphical_front_end.h"

namespace foyer {

Status EFIAPI DriverEntry(Handle image, uefi::SystemTable* system_table) {
  InstalledFrontEnd = &GraphicalFrontEnd();
  return EngineEntry(image, system_table);
}

}  // namespace foyer
