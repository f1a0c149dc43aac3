// A program to boot in tests. It has the form browser show the forms of the driver that published them last.
#include "platform/hardware.h"
#include "platform/support/byte_reader.h"
#include "platform/support/pool.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"
#include "platform/uefi/hii_config.h"

namespace foyer {
namespace {

Status ShowLastForms() {
  auto* database = LocateProtocol<uefi::HiiDatabaseProtocol>();
  auto* browser = LocateProtocol<uefi::FormBrowser2Protocol>();
  const PoolBuffer list = TRY(ReadSized([&](void* buffer, size_t* size) {
    return database->ListPackageLists(database, uefi::PackageType::kForms, nullptr, size,
                                      static_cast<uefi::HiiHandle*>(buffer));
  }));
  const auto* last = reinterpret_cast<const uefi::HiiHandle*>(list.end()) - 1;
  return browser->SendForm(browser, last, 1, nullptr, 0, nullptr, nullptr);
}

}  // namespace

Status EFIAPI SendFormEntry(Handle, uefi::SystemTable* system_table) {
  SetSystemTable(system_table);
  hardware::WriteDebugConsole(ToUtf8(WideFormat(u"SendForm gave %x\n", ShowLastForms())));
  hardware::Halt();
}

}  // namespace foyer
