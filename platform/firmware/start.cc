// The first code of every image. The build names the image's own entry in FOYER_ENTRY.
#include <span>

#include "platform/library_call.h"
#include "platform/support/services.h"

using Constructor = void (*)();
extern "C" const Constructor __init_array_start[], __init_array_end[];

namespace foyer {

Status EFIAPI FOYER_ENTRY(Handle image, uefi::SystemTable* system_table);

extern "C" Status EFIAPI FirmwareStart(Handle image, uefi::SystemTable* system_table) {
  SetSystemTable(system_table);
  {
    const LibraryCall call;  // The libraries have static constructors too.
    for (const Constructor constructor : std::span(__init_array_start, __init_array_end)) constructor();
  }
  return FOYER_ENTRY(image, system_table);
}

}  // namespace foyer
