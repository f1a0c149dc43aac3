#include "update/net/ppp/ppp_packet.h"

#include "platform/support/wipe.h"

namespace foyer {
namespace {

constexpr std::chrono::seconds kRestartTime{3};
constexpr int kMaxTimesSent = 10;

struct OptionHeader {
  uint8_t type;
  uint8_t length;  // With this header.
};

}  // namespace

Result<PppPacket> PppPacket::Parse(ByteSpan bytes) {
  const auto header = TRY(ReadAt<PppPacketHeader>(bytes));
  if (header.length < sizeof header) return Status::kBadBufferSize;
  const ByteSpan whole = TRY(SliceAt(bytes, 0, header.length));
  return PppPacket{.code = header.code,
                   .identifier = header.identifier,
                   .data = whole.subspan(sizeof header),
                   .whole = whole};
}

std::vector<PppOption> ParsePppOptions(ByteSpan data) {
  std::vector<PppOption> options;
  ByteReader reader(data);
  while (const Result<OptionHeader> header = reader.Read<OptionHeader>()) {
    if (header->length < sizeof(OptionHeader)) break;
    const Result<ByteSpan> value = reader.Take(header->length - sizeof(OptionHeader));
    if (!value) break;
    options.push_back({.type = header->type, .value = *value});
  }
  return options;
}

void AppendPppOption(ByteWriter& options, const PppOption& option) {
  options.Write(OptionHeader{option.type, static_cast<uint8_t>(sizeof(OptionHeader) + option.value.size())});
  options.Append(option.value);
}

void PppOutput::Send(PppProtocol protocol, uint8_t code, uint8_t identifier, ByteSpan data) {
  data = data.first(std::min(data.size(), kPppoeMru - sizeof(PppPacketHeader)));
  ByteWriter writer;
  writer.WriteBigEndian(std::to_underlying(protocol));
  writer.Write(
      PppPacketHeader{code, identifier, static_cast<uint16_t>(sizeof(PppPacketHeader) + data.size())});
  writer.Append(data);
  Bytes payload = writer.Finish();
  const ScopedWipe wipe(payload);  // It may hold the password.
  sender_(payload);
}

void PendingRequest::Sent(uint8_t identifier) {
  identifier_ = identifier;
  times_sent_ = 1;
  waited_ = {};
}

void PendingRequest::Tick(const std::function<void()>& send) {
  if (!identifier_ || times_sent_ == kMaxTimesSent) return;
  waited_ += kPppTick;
  if (waited_ < kRestartTime) return;
  const int earlier = times_sent_;
  send();
  times_sent_ += earlier;
}

}  // namespace foyer
