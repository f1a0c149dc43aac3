#include "engine/forms/browser/config_string.h"

#include <algorithm>

#include "platform/support/hex_text.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"

namespace foyer {
namespace {

bool HasKeys(std::span<const ConfigField> fields, std::initializer_list<std::u16string_view> keys) {
  return fields.size() >= keys.size() &&
         std::ranges::equal(fields.first(keys.size()), keys, {}, &ConfigField::key);
}

Status ApplyBlock(std::span<const ConfigField> block, MutableByteSpan window, size_t start) {
  const uint64_t offset = TRY(HexTextToNumber(block[0].value));
  const uint64_t width = TRY(HexTextToNumber(block[1].value));
  const Bytes value = HexStringToBytes(block[2].value);  // Leading zeros may be left out.
  for (size_t at = std::max(offset, start); at - start < window.size() && at - offset < width; ++at) {
    window[at - start] = at - offset < value.size() ? value[at - offset] : 0;
  }
  return Status::kSuccess;
}

}  // namespace

std::vector<ConfigField> SplitConfigFields(std::u16string_view text) {
  std::vector<ConfigField> fields;
  for (const std::u16string_view field : Split(text, u'&')) {
    if (field.empty()) continue;
    const std::u16string_view key = field.substr(0, field.find(u'='));
    if (key == u"GUID" && !fields.empty()) break;
    fields.push_back({key, field.substr(std::min(key.size() + 1, field.size()))});
  }
  return fields;
}

std::vector<std::vector<ConfigField>> SplitConfigurations(std::u16string_view text) {
  std::vector<std::vector<ConfigField>> configurations;
  for (std::u16string_view rest = text; !rest.empty();) {
    configurations.push_back(SplitConfigFields(rest));
    const size_t next = rest.find(u"&GUID=", 1);
    rest = next == rest.npos ? std::u16string_view() : rest.substr(next + 1);
  }
  return configurations;
}

bool StartsWithConfigHeader(std::span<const ConfigField> fields) {
  return HasKeys(fields, {u"GUID", u"NAME", u"PATH"});
}

std::u16string BuildConfigHeader(const Guid& guid, std::u16string_view name, const DevicePath& path) {
  return u"GUID=" + BytesToLowerHexText(AsBytes(guid)) + u"&NAME=" + StringToHexText(name) + u"&PATH=" +
         BytesToLowerHexText(path.bytes());
}

std::u16string BuildBlockRequest(size_t offset, size_t width) {
  return WideFormat(u"&OFFSET=%x&WIDTH=%x", offset, width);
}

Status ApplyConfigBlocks(std::span<const ConfigField> fields, MutableByteSpan window, size_t start) {
  Status status = Status::kNotFound;
  for (; !fields.empty(); fields = fields.subspan(1)) {
    if (!HasKeys(fields, {u"OFFSET", u"WIDTH", u"VALUE"})) continue;
    TRY(ApplyBlock(fields, window, start));
    status = Status::kSuccess;
  }
  return status;
}

std::u16string StripConfigValues(std::u16string_view text) {
  std::u16string request;
  for (const std::u16string_view field : Split(text, u'&')) {
    if (field.starts_with(u"VALUE=")) continue;
    if (!request.empty()) request += u'&';
    request += field;
  }
  return request;
}

Result<Handle> ConfigPathToHandle(std::u16string_view text) {
  const std::vector<ConfigField> fields = SplitConfigFields(text);
  const auto field = std::ranges::find(fields, u"PATH", &ConfigField::key);
  if (field == fields.end()) return Status::kNotFound;
  const Result<DevicePath> path = DevicePath::Parse(HexTextToBytes(field->value));
  if (!path) return Status::kNotFound;
  const uefi::DevicePathProtocol* remaining = path->get();
  Handle handle = nullptr;
  TRY(Boot().LocateDevicePath(&uefi::DevicePathProtocol::kGuid, &remaining, &handle));
  return handle;
}

}  // namespace foyer
