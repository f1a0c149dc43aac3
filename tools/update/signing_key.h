// A private key on the curve P-256.
#pragma once

#include "platform/libraries/signature.h"

namespace foyer::tools {

class SigningKey {
 public:
  static SigningKey Generate();
  // Key files are in DER, as `openssl ecparam -name prime256v1 -genkey -noout -outform DER` writes them.
  static SigningKey Parse(ByteSpan file);
  Bytes Serialize() const;

  PublicKey public_key() const;
  Signature Sign(ByteSpan message) const;

 private:
  Bytes secret_;
};

}  // namespace foyer::tools
