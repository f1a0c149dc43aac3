// A domain name as a DNS message writes it (RFC 1035, 4.1.4), read so that two names compare as DNS
// compares them: label by label, with the letters A to Z the same in either case (RFC 4343).
#pragma once

#include <array>

#include "platform/support/byte_reader.h"

namespace foyer {

class DnsName {
 public:
  // Length bytes counted, the root's included.
  static constexpr size_t kMaxSize = 255;

  // The name that starts at `reader`'s position in `message`, in labels, a pointer to the rest of the name
  // elsewhere in the message, or labels that end in one; `reader` moves past it. kNotFound for a pointer that
  // leads outside the message or into a loop, a name longer than kMaxSize, or a kind of label that servers
  // no longer write.
  static Result<DnsName> Read(ByteSpan message, ByteReader& reader);

  bool operator==(const DnsName&) const = default;

 private:
  DnsName() = default;

  // Its labels in a row as the message writes them, lower-cased, without pointers.
  std::array<uint8_t, kMaxSize> labels_{};
  size_t size_ = 0;
};

}  // namespace foyer
