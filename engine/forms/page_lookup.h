// Finds pages by the names that forms use for other drivers' forms. Pages without a driver are never found.
#pragma once

#include "engine/data/setup_tables.h"
#include "platform/support/device_path.h"

namespace foyer {

// The handle that published a package list.
Result<Handle> GetDriverHandle(HiiHandle handle);
Result<DevicePath> GetHandleDevicePath(HiiHandle handle);

// The GUID of the page's form set.
Guid FormsetOf(const SetupPageRecord& page);

Result<PageIndex> FindFormsetPageByGuid(const Guid& formset);

// The first page of each driver whose device path reads as `text`. None for an empty text.
std::vector<PageIndex> FindDriversByPathText(std::u16string_view text);

}  // namespace foyer
