// The packets and options that PPP's control protocols share (RFC 1661).
#pragma once

#include <chrono>
#include <functional>

#include "platform/support/byte_reader.h"
#include "platform/support/byte_writer.h"
#include "platform/support/ethernet_format.h"

namespace foyer {

// How often the timers of a link are advanced.
inline constexpr std::chrono::milliseconds kPppTick{500};

struct PppPacketHeader {
  uint8_t code;
  uint8_t identifier;
  BigEndian16 length;  // With this header.
};
static_assert(sizeof(PppPacketHeader) == 4);

struct PppPacket {
  // Fails when the packet's length is below its header's or beyond the bytes.
  static Result<PppPacket> Parse(ByteSpan bytes);

  uint8_t code;
  uint8_t identifier;
  ByteSpan data;
  ByteSpan whole;
};

struct PppOption {
  // None when the option is too short for such a value.
  template <Plain T>
  std::optional<T> As() const {
    const Result<T> read = ReadAt<T>(value);
    return read ? std::optional(*read) : std::nullopt;
  }

  uint8_t type;
  ByteSpan value;
};

// Up to the first one that is malformed.
std::vector<PppOption> ParsePppOptions(ByteSpan data);
void AppendPppOption(ByteWriter& options, const PppOption& option);

// Where the protocols of one link send their packets.
class PppOutput {
 public:
  // Is given the payload of a session frame. One that it cannot send counts as lost on the way.
  using Sender = std::function<void(ByteSpan payload)>;

  explicit PppOutput(Sender sender) : sender_(std::move(sender)) {}

  // Data beyond the MRU is cut off.
  void Send(PppProtocol protocol, uint8_t code, uint8_t identifier, ByteSpan data);
  uint8_t NextIdentifier() { return ++identifier_; }

 private:
  Sender sender_;
  uint8_t identifier_ = 0;
};

// Knows which request awaits its answer, and when to repeat it: every 3 seconds, ten times in all.
class PendingRequest {
 public:
  void Sent(uint8_t identifier);
  bool IsAnsweredBy(const PppPacket& packet) const { return identifier_ == packet.identifier; }
  // Call it every kPppTick while the answer is wanted. `send` calls Sent.
  void Tick(const std::function<void()>& send);

 private:
  std::optional<uint8_t> identifier_;
  int times_sent_ = 0;
  std::chrono::milliseconds waited_{};
};

}  // namespace foyer
