#include "update/net/ppp/lcp.h"

namespace foyer {
namespace {

enum LcpOption : uint8_t {
  kMru = 1,
  kAsyncControlCharacterMap = 2,
  kAuthenticationProtocol = 3,
  kMagicNumber = 5,
  kProtocolFieldCompression = 7,
  kAddressAndControlFieldCompression = 8,
  kFcsAlternatives = 9,
};

// The least size of an option's value; none for an option that we do not know.
std::optional<size_t> ValueSize(uint8_t type) {
  switch (type) {
    case kMru:
    case kAuthenticationProtocol:
      return sizeof(uint16_t);
    case kAsyncControlCharacterMap:
    case kMagicNumber:
      return sizeof(uint32_t);
    case kProtocolFieldCompression:
    case kAddressAndControlFieldCompression:
    case kFcsAlternatives:
      return 0;
    default:
      return std::nullopt;
  }
}

}  // namespace

Bytes LcpService::RequestedOptions() {
  ByteWriter options;
  AppendPppOption(options, {kMru, AsBytes(BigEndian16(kPppoeMru))});
  if (magic_number_ != 0) AppendPppOption(options, {kMagicNumber, AsBytes(random_())});
  return options.Finish();
}

void LcpService::CheckOption(const PppOption& option, Objections& objections) {
  const std::optional<size_t> size = ValueSize(option.type);
  if (!size || option.value.size() < *size) {
    AppendPppOption(objections.rejects, option);
  } else if (option.type == kAuthenticationProtocol) {
    ChooseAuthentication(PppProtocol{uint16_t{*option.As<BigEndian16>()}}, objections.naks);
  } else {
    NakIfOwnMagicNumber(option, objections.naks);
  }
}

void LcpService::ChooseAuthentication(PppProtocol protocol, ByteWriter& naks) {
  if (protocol == PppProtocol::kChap) {
    // The algorithm octet after the protocol is not looked at: any CHAP offer is taken as it is.
    auth_type_ = PppAuthType::kChap;
  } else if (protocol == PppProtocol::kPap) {
    auth_type_ = PppAuthType::kPap;
  } else {
    AppendPppOption(naks,
                    {kAuthenticationProtocol, AsBytes(BigEndian16(std::to_underlying(PppProtocol::kPap)))});
  }
}

void LcpService::NakIfOwnMagicNumber(const PppOption& option, ByteWriter& naks) {
  if (option.type != kMagicNumber || option.As<uint32_t>() != std::byteswap(magic_number_)) return;
  AppendPppOption(naks, {kMagicNumber, AsBytes(std::byteswap(random_()))});
}

// What the peer proposes does not change our request.
void LcpService::OnConfigureNak(const PppPacket& packet) {
  ByteWriter naks;
  for (const PppOption& option : ParsePppOptions(packet.data)) NakIfOwnMagicNumber(option, naks);
  const bool collision = naks.size() > 0;
  if (collision) Reply(packet, PppCode::kConfigureNak, naks.bytes());
  if (state() == PppState::kReqSent ? collision : !collision) Renegotiate();
}

void LcpService::OnConfigureReject(const PppPacket&) {
  if (state() == PppState::kAckRcvd || state() == PppState::kOpened) Renegotiate();
}

void LcpService::OnOtherCode(const PppPacket& packet) {
  switch (PppCode{packet.code}) {
    case PppCode::kCodeReject:
      if (state() == PppState::kOpened) return Terminate();
      return Finish(state() == PppState::kClosing ? PppState::kClosed : PppState::kStopped);
    case PppCode::kEchoRequest:
      if (negotiating()) LcpSendEchoReply(packet);
      return;
    case PppCode::kEchoReply:
      if (state() != PppState::kOpened) SendCodeReject(packet);
      return;
    case PppCode::kDiscardRequest:
      return;
    default:
      return SendCodeReject(packet);
  }
}

void LcpService::LcpSendEchoReply(const PppPacket& request) {
  Bytes data(request.data.begin(), request.data.end());
  if (magic_number_ != 0 && Succeeded(WriteAt(data, 0, magic_number_)))
    Reply(request, PppCode::kEchoReply, data);
}

void LcpService::LcpSendProtocolReject(ByteSpan payload) {
  constexpr size_t kIdentifierOffset = sizeof(PppProtocol) + offsetof(PppPacketHeader, identifier);
  Reply({.identifier = ReadAt<uint8_t>(payload, kIdentifierOffset).value_or(0)}, PppCode::kProtocolReject,
        payload);
}

}  // namespace foyer
