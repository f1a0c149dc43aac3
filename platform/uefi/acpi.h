// ACPI tables and the protocol that publishes them.
#pragma once

#include <string_view>

#include "platform/uefi/base.h"

namespace uefi {

// The configuration tables that hold the root pointer.
inline constexpr Guid kAcpi10TableGuid = "EB9D2D30-2D88-11D3-9A16-0090273FC14D"_guid;
inline constexpr Guid kAcpi20TableGuid = "8868E871-E4F1-11D3-BC22-0080C73C8881"_guid;

struct [[gnu::packed]] AcpiTableHeader {
  char signature[4];
  uint32_t length;
  uint8_t revision;
  uint8_t checksum;  // Makes the bytes of the whole table sum to zero.
  char oem_id[6];
  char oem_table_id[8];
  uint32_t oem_revision;
  char creator_id[4];
  uint32_t creator_revision;
};
static_assert(sizeof(AcpiTableHeader) == 36);

struct [[gnu::packed]] BgrtTable {
  static constexpr std::string_view kSignature = "BGRT";

  AcpiTableHeader header;
  uint16_t version;
  uint8_t status;
  uint8_t image_type;
  uint64_t image_address;
  uint32_t image_left;
  uint32_t image_top;
};
static_assert(sizeof(BgrtTable) == 56);

struct AcpiTableProtocol {
  static constexpr Guid kGuid = "FFE06BDD-6107-46A6-7BB2-5A9C7EC5275C"_guid;

  Status(EFIAPI* InstallAcpiTable)(AcpiTableProtocol* self, const void* table, size_t size, size_t* key);
  Status(EFIAPI* UninstallAcpiTable)(AcpiTableProtocol* self, size_t key);
};

struct AcpiSdtProtocol {
  static constexpr Guid kGuid = "EB97088E-CFDF-49C6-BE4B-D906A5B20E86"_guid;

  uint32_t acpi_versions;
  // Fails past the last published table.
  Status(EFIAPI* GetAcpiTable)(size_t index, const AcpiTableHeader** table, uint32_t* versions, size_t* key);
};

}  // namespace uefi
