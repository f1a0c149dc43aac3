// Reads and builds PPPoE frames and their discovery tags (RFC 2516).
#pragma once

#include <optional>

#include "platform/support/byte_writer.h"
#include "platform/support/ethernet_format.h"

namespace foyer {

struct PppoeFrame {
  // Fails for another version, and for a frame that is shorter than its header says.
  static Result<PppoeFrame> Parse(ByteSpan frame);
  // Fills in the payload's length.
  Bytes Build() const;

  PppoeHeader header;
  ByteSpan payload;
};

enum class PppoeTag : uint16_t {
  kEndOfList = 0x0000,
  kServiceName = 0x0101,
  kAcName = 0x0102,
  kHostUniq = 0x0103,
  kAcCookie = 0x0104,
  kServiceNameError = 0x0201,
  kAcSystemError = 0x0202,
  kGenericError = 0x0203,
};

// The tags of a discovery frame that concern a client.
struct PppoeTags {
  // Fails when a tag does not fit, or a Host-Uniq is not of the size that we send.
  static Result<PppoeTags> Parse(ByteSpan payload);

  std::vector<ByteSpan> service_names;
  std::optional<ByteSpan> ac_name;
  std::optional<ByteSpan> ac_cookie;
  std::optional<uint32_t> host_uniq;
  bool has_error = false;
};

// A tag that the frame has no room for is left out.
void PppoeAddTag(ByteWriter& tags, PppoeTag type, ByteSpan value);

}  // namespace foyer
