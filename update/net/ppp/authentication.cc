#include "update/net/ppp/authentication.h"

#include "platform/libraries/md5.h"
#include "platform/support/wipe.h"

namespace foyer {
namespace {

enum PapCode : uint8_t { kAuthenticateRequest = 1, kAuthenticateAck, kAuthenticateNak };
enum ChapCode : uint8_t { kChallenge = 1, kResponse, kChapSuccess, kChapFailure };

}  // namespace

PppCredential::PppCredential(std::u16string_view text) : length_(std::min(text.size(), kMaxLength)) {
  std::copy_n(text.begin(), length_, characters_.begin());
}

PppCredential::~PppCredential() { Wipe(characters_); }

void PppAuthentication::Conclude(Verdict verdict) {
  if (verdict_ != Verdict::kRefused) verdict_ = verdict;
}

void PppAuthentication::PapSendAuthenticate() {
  // A growing buffer would leave copies of the password behind.
  std::array<uint8_t, 2 * (1 + PppCredential::kMaxLength)> data;
  const ScopedWipe wipe(data);
  auto end = data.begin();
  for (const ByteSpan field : {config_.Login_Name.bytes(), config_.Login_Password.bytes()}) {
    *end++ = field.size();
    end = std::ranges::copy(field, end).out;
  }
  const uint8_t identifier = output_.NextIdentifier();
  pap_request_.Sent(identifier);
  output_.Send(PppProtocol::kPap, kAuthenticateRequest, identifier, ByteSpan(data.begin(), end));
}

void PppAuthentication::Tick() {
  if (verdict_ == Verdict::kOpen) pap_request_.Tick([this] { PapSendAuthenticate(); });
}

void PppAuthentication::PPP_PAP_Interpret(const PppPacket& packet) {
  if (!pap_request_.IsAnsweredBy(packet)) return;
  if (packet.code == kAuthenticateAck) Conclude(Verdict::kAccepted);
  if (packet.code == kAuthenticateNak) Conclude(Verdict::kRefused);
}

void PppAuthentication::PPP_CHAP_Interpret(const PppPacket& packet) {
  if (packet.code == kChallenge) IgnoreStatus(ChapSendResponse(packet));
  if (packet.code == kChapSuccess) Conclude(Verdict::kAccepted);
  if (packet.code == kChapFailure) Conclude(Verdict::kRefused);
}

Status PppAuthentication::ChapSendResponse(const PppPacket& challenge) {
  ByteReader reader(challenge.data);
  const ByteSpan value = TRY(reader.Take(TRY(reader.Read<uint8_t>())));
  const auto digest = Md5Digest({AsBytes(challenge.identifier), config_.Login_Password.bytes(), value});
  ByteWriter response;
  response.Write<uint8_t>(digest.size());
  response.Append(digest);
  response.Append(config_.Login_Name.bytes());
  output_.Send(PppProtocol::kChap, kResponse, challenge.identifier, response.bytes());
  return Status::kSuccess;
}

}  // namespace foyer
