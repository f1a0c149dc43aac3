#include "engine/forms/page_lookup.h"

#include "engine/forms/hii_protocols.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"

namespace foyer {
namespace {

// Empty when it cannot be had.
std::u16string DevicePathToTextOf(HiiHandle handle) {
  const auto* converter = LocateProtocol<uefi::DevicePathToTextProtocol>();
  const Result<DevicePath> path = GetHandleDevicePath(handle);
  if (!converter || !path) return {};
  const PoolPtr<char16_t> text(
      converter->ConvertDevicePathToText(path->get(), /*display_only=*/false, /*shortcuts=*/false));
  return std::u16string(TextAt(text.get()));
}

}  // namespace

Result<Handle> GetDriverHandle(HiiHandle handle) {
  if (!handle) return Status::kInvalidParameter;
  TRY(LocateHiiProtocols());
  Handle driver = nullptr;
  TRY(HiiDatabaseProtocol->GetPackageListHandle(HiiDatabaseProtocol, handle, &driver));
  return driver;
}

Result<DevicePath> GetHandleDevicePath(HiiHandle handle) {
  const auto* path = HandleProtocol<uefi::DevicePathProtocol>(TRY(GetDriverHandle(handle)));
  if (!path) return Status::kUnsupported;
  return DevicePathCopy(path);
}

Guid FormsetOf(const SetupPageRecord& page) {
  return page.formset < Tables().formsets.size() ? Tables().formsets[page.formset].guid : Guid{};
}

Result<PageIndex> FindFormsetPageByGuid(const Guid& formset) {
  for (const SetupPageRecord& page : Tables().pages) {
    if (page.hii_handle && FormsetOf(page) == formset) return page.index;
  }
  return Status::kInvalidParameter;
}

std::vector<PageIndex> FindDriversByPathText(std::u16string_view text) {
  if (text.empty()) return {};
  std::vector<HiiHandle> seen;
  std::vector<PageIndex> found;
  for (const SetupPageRecord& page : Tables().pages) {
    if (!page.hii_handle || std::ranges::contains(seen, page.hii_handle)) continue;
    seen.push_back(page.hii_handle);
    if (DevicePathToTextOf(page.hii_handle) == text) found.push_back(page.index);
  }
  return found;
}

}  // namespace foyer
