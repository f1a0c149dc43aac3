#include "engine/textui/password_encoder.h"

#include <algorithm>

#include "platform/libraries/key_derivation.h"
#include "platform/settings.h"
#include "platform/support/text.h"

namespace foyer {

void ScramblePassword(std::span<char16_t> password) {
  if (password.empty()) return;
  std::ranges::transform(password, password.begin(), ToUpperAscii);
  const MutableByteSpan bytes(reinterpret_cast<uint8_t*>(password.data()), password.size_bytes());
  Pbkdf2HmacSha256(bytes, ElementBytes(settings::kPasswordSalt), settings::kPasswordIterations, bytes);

  // No keyboard produces a character of the private use area.
  constexpr char16_t kPrivateUseArea = 0xE000;
  constexpr char16_t kPrivateUseMask = 0x0FFF;
  password.front() = kPrivateUseArea | (password.front() & kPrivateUseMask);
}

}  // namespace foyer
