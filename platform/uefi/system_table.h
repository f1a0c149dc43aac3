// The system table: everything an image is given.
#pragma once

#include "platform/uefi/boot_services.h"
#include "platform/uefi/runtime_services.h"

namespace uefi {

struct SimpleTextInputProtocol;
struct SimpleTextOutputProtocol;

struct ConfigurationTable {
  Guid vendor_guid;
  void* vendor_table;
};

struct SystemTable {
  TableHeader header;
  const char16_t* firmware_vendor;
  uint32_t firmware_revision;
  Handle console_in_handle;
  SimpleTextInputProtocol* con_in;
  Handle console_out_handle;
  SimpleTextOutputProtocol* con_out;
  Handle standard_error_handle;
  SimpleTextOutputProtocol* std_err;
  RuntimeServices* runtime_services;
  BootServices* boot_services;
  size_t configuration_table_count;
  ConfigurationTable* configuration_table;
};
static_assert(sizeof(SystemTable) == 120);

}  // namespace uefi
