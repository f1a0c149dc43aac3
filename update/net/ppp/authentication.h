// Proves the account to the peer, with PAP (RFC 1334) or CHAP with MD5 (RFC 1994).
#pragma once

#include <string_view>

#include "update/net/ppp/ppp_packet.h"

namespace foyer {

// Wipes itself.
class PppCredential {
 public:
  static constexpr size_t kMaxLength = 40;

  PppCredential() = default;
  // The low byte of each character, up to kMaxLength.
  explicit PppCredential(std::u16string_view text);
  PppCredential(const PppCredential&) = default;
  PppCredential& operator=(const PppCredential&) = default;
  ~PppCredential();

  ByteSpan bytes() const { return ByteSpan(characters_).first(length_); }

 private:
  std::array<uint8_t, kMaxLength> characters_{};
  size_t length_ = 0;
};

struct PppoeConfig {
  PppCredential Login_Name;
  PppCredential Login_Password;
};

class PppAuthentication {
 public:
  enum class Verdict : uint8_t { kOpen, kAccepted, kRefused };

  PppAuthentication(PppOutput& output, const PppoeConfig& config) : output_(output), config_(config) {}

  // A refusal is final.
  Verdict verdict() const { return verdict_; }

  void PapSendAuthenticate();
  void PPP_PAP_Interpret(const PppPacket& packet);
  void PPP_CHAP_Interpret(const PppPacket& packet);
  void Tick();

 private:
  Status ChapSendResponse(const PppPacket& challenge);
  void Conclude(Verdict verdict);

  PppOutput& output_;
  const PppoeConfig config_;
  PendingRequest pap_request_;
  Verdict verdict_ = Verdict::kOpen;
};

}  // namespace foyer
