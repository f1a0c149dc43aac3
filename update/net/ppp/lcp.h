// The Link Control Protocol (RFC 1661), as the client end.
#pragma once

#include "update/net/ppp/ppp_automaton.h"

namespace foyer {

enum class PppAuthType : uint8_t { kNone, kChap, kPap };

// Draws a magic number.
using RandomSource = uint32_t (*)();

class LcpService final : public PppAutomaton {
 public:
  LcpService(PppOutput& output, RandomSource random)
      : PppAutomaton(PppProtocol::kLcp, output), random_(random), magic_number_(random()) {}

  // What the peer wants of us.
  PppAuthType auth_type() const { return auth_type_; }

  // For the whole payload of a frame of a protocol that we do not speak.
  void LcpSendProtocolReject(ByteSpan payload);

 private:
  Bytes RequestedOptions() override;
  void CheckOption(const PppOption& option, Objections& objections) override;
  void OnConfigureNak(const PppPacket& packet) override;
  void OnConfigureReject(const PppPacket& packet) override;
  void OnOtherCode(const PppPacket& packet) override;

  void ChooseAuthentication(PppProtocol protocol, ByteWriter& naks);
  void NakIfOwnMagicNumber(const PppOption& option, ByteWriter& naks);
  void LcpSendEchoReply(const PppPacket& request);

  const RandomSource random_;
  const uint32_t magic_number_;
  PppAuthType auth_type_ = PppAuthType::kNone;
};

}  // namespace foyer
