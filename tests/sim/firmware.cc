/*
 * Fills static UEFI tables with simulated services and publishes the protocols that need no
 * device. StartFirmware first fills the boot and runtime tables, then makes the system table
 * current, and only then lets the remaining providers register through it. Status codes reported
 * through the installed protocol collect in StatusCodes and DebugTexts, where a test can read
 * them.
 */
#include "tests/sim/firmware.h"

#include <zlib.h>

#include "platform/support/protocol.h"
#include "platform/uefi/status_code.h"
#include "tests/sim/collation.h"
#include "tests/sim/config_routing.h"
#include "tests/sim/decompress.h"
#include "tests/sim/device_path_to_text.h"
#include "tests/sim/events.h"
#include "tests/sim/faults.h"
#include "tests/sim/firmware_volume.h"
#include "tests/sim/handles.h"
#include "tests/sim/hii_database.h"
#include "tests/sim/hii_font.h"
#include "tests/sim/images.h"
#include "tests/sim/memory.h"
#include "tests/sim/runtime_services.h"

namespace foyer::sim {
namespace {

uefi::BootServices boot_services{.header = {.header_size = sizeof boot_services}};
uefi::RuntimeServices runtime_services;
uefi::SystemTable system_table{.header = {.header_size = sizeof system_table},
                               .firmware_vendor = u"Simulated",
                               .runtime_services = &runtime_services,
                               .boot_services = &boot_services};

// Replaces the entry for a GUID, or removes it when `table` is null; removing an absent one
// succeeds as well. The vector may move when it grows, so the system table gets its address and
// count again after each change.
Status EFIAPI InstallConfigurationTable(const Guid* guid, void* table) {
  static std::vector<uefi::ConfigurationTable> tables;
  std::erase_if(tables, [&](const uefi::ConfigurationTable& entry) { return entry.vendor_guid == *guid; });
  if (table) tables.push_back({*guid, table});
  system_table.configuration_table = tables.data();
  system_table.configuration_table_count = tables.size();
  return Status::kSuccess;
}

Status EFIAPI CalculateCrc32(const void* data, size_t size, uint32_t* crc) {
  TRY(EnterService("CalculateCrc32"));
  if (!data || size == 0) return Status::kInvalidParameter;
  *crc = crc32_z(0, static_cast<const uint8_t*>(data), size);
  return Status::kSuccess;
}

Status EFIAPI SetWatchdogTimer(size_t, uint64_t, size_t, const char16_t*) { return Status::kSuccess; }

Status EFIAPI ReportStatusCode(uint32_t type, uint32_t value, uint32_t, const Guid*,
                               const uefi::StatusCodeData* data) {
  // A debug code must come with string data; for other types `data` is not read.
  if (type == uefi::kDebugCode) {
    DebugTexts += reinterpret_cast<const uefi::StatusCodeStringData*>(data)->text;
  } else {
    StatusCodes.push_back(value);
  }
  return Status::kSuccess;
}

void ProvideHobList(uefi::BootMode boot_mode) {
  // The installed table points at the list itself, which is why it is static. The handoff block's
  // length leads a reader to the end marker behind it.
  static struct {
    uefi::HandoffHob handoff{{uefi::HobType::kHandoff, sizeof handoff}};
    uefi::HobHeader end{uefi::HobType::kEndOfList, sizeof end};
  } list;
  list.handoff.boot_mode = boot_mode;
  IgnoreStatus(InstallConfigurationTable(&uefi::kHobListGuid, &list));
}

}  // namespace

void StartFirmware(uefi::BootMode boot_mode) {
  // RaiseTpl is null until the event services fill it in, so it doubles as the mark of an earlier
  // start.
  Require(!boot_services.RaiseTpl, "a process can hold only one machine");
  ProvideEventServices(boot_services);
  ProvideMemoryServices(boot_services);
  ProvideProtocolServices(boot_services);
  ProvideImageServices(boot_services);
  boot_services.InstallConfigurationTable = InstallConfigurationTable;
  boot_services.CalculateCrc32 = CalculateCrc32;
  boot_services.SetWatchdogTimer = SetWatchdogTimer;
  ProvideRuntimeServices(runtime_services);
  runtime_services.header.header_size = sizeof runtime_services;
  SetSystemTable(&system_table);

  ProvideDispatcher();
  ProvideHobList(boot_mode);
  ProvideHiiDatabase();
  ProvideHiiFont();
  ProvideConfigRouting();
  ProvideCollation();
  ProvideDecompress();
  ProvideDevicePathToText();
  // The handle database stores this pointer, so the protocol must outlive the call.
  static uefi::StatusCodeProtocol status_codes{ReportStatusCode};
  Handle handle = nullptr;
  IgnoreStatus(InstallProtocol<uefi::StatusCodeProtocol>(handle, &status_codes));
}

}  // namespace foyer::sim
