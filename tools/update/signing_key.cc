/*
 * Makes, loads, stores and uses P-256 private keys through BearSSL. The secret scalar is the only
 * state: Generate and Parse fill it, and the other methods wrap it with AsKey for each call and
 * derive the public point or the signature anew.
 */
#include "tools/update/signing_key.h"

#include <bearssl/bearssl.h>

#include "tools/common/tool.h"

namespace foyer::tools {
namespace {

const br_ec_impl* const kCurveCode = &br_ec_p256_m31;

// The result borrows the bytes of `secret`, which must outlive it.
br_ec_private_key AsKey(const Bytes& secret) {
  return {.curve = BR_EC_secp256r1, .x = const_cast<uint8_t*>(secret.data()), .xlen = secret.size()};
}

}  // namespace

SigningKey SigningKey::Generate() {
  br_hmac_drbg_context random;
  // The generator starts without entropy, so the seeder has to succeed before br_ec_keygen draws
  // from it.
  br_hmac_drbg_init(&random, &br_sha256_vtable, nullptr, 0);
  const br_prng_seeder seed = br_prng_seeder_system(nullptr);
  if (!seed || !seed(&random.vtable)) Fail("this machine has no source of random numbers");
  SigningKey key;
  key.secret_.resize(BR_EC_KBUF_PRIV_MAX_SIZE);
  // br_ec_keygen returns the length it wrote, 32 for this curve, and the second resize trims the
  // buffer to that.
  key.secret_.resize(br_ec_keygen(&random.vtable, kCurveCode, nullptr, key.secret_.data(), BR_EC_secp256r1));
  return key;
}

SigningKey SigningKey::Parse(ByteSpan file) {
  br_skey_decoder_context decoder;
  br_skey_decoder_init(&decoder);
  br_skey_decoder_push(&decoder, file.data(), file.size());
  const br_ec_private_key* decoded = br_skey_decoder_get_ec(&decoder);
  if (!decoded || decoded->curve != BR_EC_secp256r1) Fail("the key file holds no private P-256 key in DER");
  SigningKey key;
  // The decoded key points into the decoder, which ends with this method, so its bytes are copied.
  key.secret_.assign(decoded->x, decoded->x + decoded->xlen);
  return key;
}

Bytes SigningKey::Serialize() const {
  const br_ec_private_key key = AsKey(secret_);
  // With a null destination the encoder only returns the length.
  Bytes file(br_encode_ec_raw_der(nullptr, &key, nullptr));
  br_encode_ec_raw_der(file.data(), &key, nullptr);
  return file;
}

PublicKey SigningKey::public_key() const {
  const br_ec_private_key key = AsKey(secret_);
  PublicKey point;
  br_ec_compute_pub(kCurveCode, nullptr, point.data(), &key);
  return point;
}

Signature SigningKey::Sign(ByteSpan message) const {
  br_sha256_context hash;
  uint8_t digest[br_sha256_SIZE];
  br_sha256_init(&hash);
  br_sha256_update(&hash, message.data(), message.size());
  br_sha256_out(&hash, digest);

  const br_ec_private_key key = AsKey(secret_);
  Signature signature;
  // A raw signature is r and s side by side, 32 bytes each. The signer returns 0 when it fails.
  if (br_ecdsa_i31_sign_raw(kCurveCode, &br_sha256_vtable, digest, &key, signature.data()) !=
      signature.size())
    Fail("the key cannot sign");
  return signature;
}

}  // namespace foyer::tools
