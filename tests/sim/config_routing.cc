/*
 * Installs a routing protocol that parses configuration strings strictly and serves them in two
 * ways. Extract and Route use the header's device path to find the driver that owns the settings
 * and pass the whole string on to it. Encode and Decode need no driver: they translate between a
 * raw block and its OFFSET, WIDTH and VALUE fields. All four parse through FieldReader, which
 * moves the caller's progress pointer along, so a parse error needs no extra step to report where
 * it happened.
 */
#include "tests/sim/config_routing.h"

#include <algorithm>

#include "platform/support/device_path.h"
#include "platform/support/hex_text.h"
#include "platform/support/protocol.h"
#include "platform/uefi/hii_config.h"
#include "tests/sim/memory.h"

namespace foyer::sim {
namespace {

using uefi::HiiConfigRoutingProtocol;

// Reads a configuration string field by field and accepts nothing but the standard's order. It shares no code
// with the engine's reader on purpose.
class FieldReader {
 public:
  FieldReader(const char16_t* text, const char16_t** progress) : rest_(text), progress_(progress) {
    *progress_ = text;
  }

  bool AtEnd() const { return rest_.empty(); }

  // `key` includes the "&" and the "=". Gives the digits.
  Result<std::u16string_view> Take(std::u16string_view key) {
    // A mismatch moves nothing, so progress stays at the start of the field that was refused.
    if (!rest_.starts_with(key)) return Status::kInvalidParameter;
    const std::u16string_view digits = LeadingHexDigits(rest_.substr(key.size()));
    rest_.remove_prefix(key.size() + digits.size());
    *progress_ = rest_.data();
    return digits;
  }

  Result<uint64_t> TakeNumber(std::u16string_view key) { return HexTextToNumber(TRY(Take(key))); }

  // Gives the digits of the path.
  Result<std::u16string_view> TakeHeader() {
    // At two digits a byte, the 16 bytes of a GUID must have exactly 32 digits. NAME and PATH may
    // have any number, even none.
    if (TRY(Take(u"GUID=")).size() != 2 * sizeof(Guid)) return Status::kInvalidParameter;
    TRY(Take(u"&NAME="));
    return Take(u"&PATH=");
  }

 private:
  std::u16string_view rest_;
  const char16_t** progress_;
};

Result<uefi::HiiConfigAccessProtocol*> FindOwner(const char16_t* text, const char16_t** progress) {
  if (!text || !progress) return Status::kInvalidParameter;
  const Bytes path = HexTextToBytes(TRY(FieldReader(text, progress).TakeHeader()));
  for (const Handle handle : LocateHandles(uefi::HiiConfigAccessProtocol::kGuid)) {
    const DevicePath own = DevicePathOf(handle);
    auto* access = HandleProtocol<uefi::HiiConfigAccessProtocol>(handle);
    // The paths must agree in every byte; a handle whose path merely begins with the wanted one is
    // passed over.
    if (access && std::ranges::equal(own.bytes(), path)) return access;
  }
  return Status::kNotFound;
}

Status EFIAPI Extract(HiiConfigRoutingProtocol*, const char16_t* request, const char16_t** progress,
                      char16_t** results) {
  uefi::HiiConfigAccessProtocol* owner = TRY(FindOwner(request, progress));
  return owner->ExtractConfig(owner, request, progress, results);
}

Status EFIAPI Route(HiiConfigRoutingProtocol*, const char16_t* configuration, const char16_t** progress) {
  uefi::HiiConfigAccessProtocol* owner = TRY(FindOwner(configuration, progress));
  return owner->RouteConfig(owner, configuration, progress);
}

Status EFIAPI Encode(HiiConfigRoutingProtocol*, const char16_t* request, const uint8_t* block, size_t size,
                     char16_t** configuration, const char16_t** progress) {
  if (!request || !block || !configuration || !progress) return Status::kInvalidParameter;
  FieldReader reader(request, progress);
  TRY(reader.TakeHeader());
  std::u16string answer(request, *progress);
  while (!reader.AtEnd()) {
    // Remembered so that the request's own OFFSET and WIDTH text is repeated in the answer as it
    // was written.
    const char16_t* start = *progress;
    const uint64_t offset = TRY(reader.TakeNumber(u"&OFFSET="));
    const uint64_t width = TRY(reader.TakeNumber(u"&WIDTH="));
    const Result<ByteSpan> value = SliceAt({block, size}, offset, width);
    if (!value) return Status::kDeviceError;
    answer += std::u16string(start, *progress) + u"&VALUE=" + BytesToHexText(*value);
  }
  *configuration = PoolText(answer);
  return Status::kSuccess;
}

Status EFIAPI Decode(HiiConfigRoutingProtocol*, const char16_t* configuration, uint8_t* block, size_t* size,
                     const char16_t** progress) {
  if (!configuration || !size || !progress) return Status::kInvalidParameter;
  FieldReader reader(configuration, progress);
  TRY(reader.TakeHeader());
  size_t needed = 0;
  while (!reader.AtEnd()) {
    const uint64_t offset = TRY(reader.TakeNumber(u"&OFFSET="));
    const uint64_t width = TRY(reader.TakeNumber(u"&WIDTH="));
    Bytes value = HexStringToBytes(TRY(reader.Take(u"&VALUE=")));
    // Makes the value exactly `width` bytes: with WIDTH=4, two bytes gain two zeros at the end and
    // six lose their last two.
    value.resize(width);
    // The end of the farthest field, whatever their order: offset 8 with width 4, then offset 0
    // with width 2, gives 12.
    needed = std::max(needed, offset + width);
    // Fields that fit are written even when another one does not, so a block can be partly filled
    // on kBufferTooSmall.
    if (block && offset + width <= *size) std::ranges::copy(value, block + offset);
  }
  if (block && needed <= *size) return Status::kSuccess;
  *size = needed;
  return block ? Status::kBufferTooSmall : Status::kInvalidParameter;
}

}  // namespace

void ProvideConfigRouting() {
  static HiiConfigRoutingProtocol routing{
      .ExtractConfig = Extract, .RouteConfig = Route, .BlockToConfig = Encode, .ConfigToBlock = Decode};
  Handle handle = nullptr;
  IgnoreStatus(InstallProtocol<HiiConfigRoutingProtocol>(handle, &routing));
}

}  // namespace foyer::sim
