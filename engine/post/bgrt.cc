#include "engine/post/bgrt.h"

#include <algorithm>
#include <numeric>

#include "platform/settings.h"
#include "platform/support/own_pages.h"
#include "platform/support/protocol.h"

namespace foyer {
namespace {

constexpr uint8_t kDisplayed = 0x01;  // The logo is on the screen now, so the operating system may keep it.

uefi::BgrtTable table;
// Where the operating system finds it until it has read it.
OwnPages published_bitmap;

void FillField(std::span<char> field, std::string_view text) {
  std::ranges::copy(text.substr(0, field.size()), field.begin());
}

void UpdateChecksum() {
  const ByteSpan bytes = AsBytes(table);
  table.header.checksum -= std::accumulate(bytes.begin(), bytes.end(), 0);
}

Status Install() {
  auto* acpi = LocateProtocol<uefi::AcpiTableProtocol>();
  return acpi ? acpi->InstallAcpiTable(acpi, &table, sizeof table, &PublishedBgrtKey) : Status::kNotFound;
}

Status Uninstall() {
  auto* acpi = LocateProtocol<uefi::AcpiTableProtocol>();
  return acpi ? acpi->UninstallAcpiTable(acpi, PublishedBgrtKey) : Status::kNotFound;
}

}  // namespace

void PublishBgrt(ByteSpan bitmap, size_t left, size_t top) {
  RemoveBgrtTable();
  Result<OwnPages> pages = OwnPages::Allocate(bitmap.size());
  if (!pages) return;
  std::ranges::copy(bitmap, pages->data());
  table = {
      .header = {.length = sizeof table, .revision = 1, .oem_revision = 1, .creator_revision = 1},
      .version = 1,
      .status = kDisplayed,
      .image_address = reinterpret_cast<uintptr_t>(pages->data()),
      .image_left = uint32_t(left),
      .image_top = uint32_t(top),
  };
  FillField(table.header.signature, uefi::BgrtTable::kSignature);
  FillField(table.header.oem_id, settings::kAcpiOemId);
  FillField(table.header.oem_table_id, settings::kAcpiOemTableId);
  FillField(table.header.creator_id, settings::kAcpiCreatorId);
  UpdateChecksum();
  if (Failed(Install())) return;
  PublishedBgrt = &table;
  published_bitmap = *std::move(pages);
}

void BgrtClearDisplayed() {
  if (!PublishedBgrt) return;
  table.status = 0;
  UpdateChecksum();
  if (Succeeded(Uninstall())) IgnoreStatus(Install());
}

void RemoveBgrtTable() {
  if (!PublishedBgrt || Failed(Uninstall())) return;
  PublishedBgrt = nullptr;
  published_bitmap = {};
}

}  // namespace foyer
