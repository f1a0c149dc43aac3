/*
 * Checks PBKDF2 with HMAC-SHA-256 against a known answer.
 */
#include "platform/libraries/key_derivation.h"

#include <gtest/gtest.h>

#include "platform/support/hex_text.h"

namespace foyer {
namespace {

using namespace std::literals;

TEST(KeyDerivation, GivesThePublishedKeyAcrossTwoBlocks) {
  // The buffer's size sets the key's length: 40 bytes take one 32-byte block and 8 bytes of a
  // second.
  Bytes key(40);
  Pbkdf2HmacSha256(ElementBytes("passwordPASSWORDpassword"sv),
                   ElementBytes("saltSALTsaltSALTsaltSALTsaltSALTsalt"sv), 4096, key);
  EXPECT_EQ(key, HexTextToBytes(
                     u"348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"));
}

}  // namespace
}  // namespace foyer
