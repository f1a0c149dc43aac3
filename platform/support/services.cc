#include "platform/support/services.h"

#include <span>

#include "platform/hardware.h"

namespace foyer {
namespace {

uefi::SystemTable* system_table;

}  // namespace

void SetSystemTable(uefi::SystemTable* table) { system_table = table; }

uefi::SystemTable& System() { return *system_table; }

void* FindConfigTable(const Guid& guid) {
  for (const auto& entry : std::span(System().configuration_table, System().configuration_table_count)) {
    if (entry.vendor_guid == guid) return entry.vendor_table;
  }
  return nullptr;
}

void ResetSystem(uefi::ResetType type) {
  Runtime().ResetSystem(type, Status::kSuccess, 0, nullptr);
  hardware::Halt();
}

}  // namespace foyer
