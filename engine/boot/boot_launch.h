// Boots one option. These return when the boot failed or the started image came back.
#pragma once

#include "engine/boot/boot_list.h"

namespace foyer {

inline constexpr Guid BeforeStartImageGuid = "3677770F-EFB2-43B2-B8AE-B302E9604882"_guid;
inline constexpr Guid AfterStartImageGuid = "8C12A959-70BC-4362-B437-B80514A1916E"_guid;

enum class ReportFailure : bool { kNo, kYes };

// Every boot goes through here. `optional_data` becomes the image's load options.
Status LaunchBootOption(const DevicePath& path, MutableByteSpan optional_data, ReportFailure report);

// `order` is the rest of BootOrder from this option on; empty when it is booted alone.
Status BootByOptionNumber(uint16_t number, std::span<const uint16_t> order = {});

Status BootByListPosition(size_t position, BootListOrder order);

// From the first firmware volume, or file system, on which it starts.
Status BootFvFile(const Guid& file);
Status BootFilePathOnAnyFs(std::u16string_view file);

}  // namespace foyer
