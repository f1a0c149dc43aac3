// HII configuration strings: "GUID=...&NAME=...&PATH=...&OFFSET=0&WIDTH=2&VALUE=0201".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/support/device_path.h"

namespace foyer {

// Both point into the string. A request has fields without a value.
struct ConfigField {
  std::u16string_view key;
  std::u16string_view value;
};

// The fields up to the next header, which begins another varstore or a set of defaults.
std::vector<ConfigField> SplitConfigFields(std::u16string_view text);
// Each header's fields, from a configuration that holds several varstores.
std::vector<std::vector<ConfigField>> SplitConfigurations(std::u16string_view text);

inline constexpr size_t kConfigHeaderFields = 3;
bool StartsWithConfigHeader(std::span<const ConfigField> fields);

std::u16string BuildConfigHeader(const Guid& guid, std::u16string_view name, const DevicePath& path);
// "&OFFSET=...&WIDTH=..."
std::u16string BuildBlockRequest(size_t offset, size_t width);

// Copies the value of every block into `window`, which shows the varstore from offset `start` on. What lies
// outside it is dropped. kNotFound when there is no block with a value.
Status ApplyConfigBlocks(std::span<const ConfigField> fields, MutableByteSpan window, size_t start = 0);

// Turns a configuration into the request for it.
std::u16string StripConfigValues(std::u16string_view text);

// The handle that the string's path leads to.
Result<Handle> ConfigPathToHandle(std::u16string_view text);

}  // namespace foyer
