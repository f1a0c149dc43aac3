// The system table and its service tables, for the whole image.
#pragma once

#include "platform/support/result.h"
#include "platform/uefi/system_table.h"

namespace foyer {

using uefi::Guid;
using uefi::Handle;

// Called by an image's entry before anything else.
void SetSystemTable(uefi::SystemTable* table);

uefi::SystemTable& System();
inline uefi::BootServices& Boot() { return *System().boot_services; }
inline uefi::RuntimeServices& Runtime() { return *System().runtime_services; }

// The vendor table with that GUID in the system configuration table, or null.
void* FindConfigTable(const Guid& guid);

[[noreturn]] void ResetSystem(uefi::ResetType type);

}  // namespace foyer
