#include "engine/forms/hii_protocols.h"

#include "platform/support/protocol.h"

namespace foyer {
namespace {

template <class Protocol>
Status LocateOnce(Protocol*& protocol) {
  if (!protocol) protocol = LocateProtocol<Protocol>();
  return protocol ? Status::kSuccess : Status::kNotFound;
}

}  // namespace

Status LocateHiiProtocols() {
  TRY(LocateOnce(HiiFontProtocol));
  TRY(LocateOnce(HiiDatabaseProtocol));
  TRY(LocateOnce(HiiStringProtocol));
  return LocateOnce(HiiConfigRoutingProtocol);
}

uefi::UnicodeCollationProtocol* LocateUnicodeCollation() {
  using Collation = uefi::UnicodeCollationProtocol;
  Collation* collation = LocateProtocol<Collation>();
  return collation ? collation : LocateProtocol<Collation>(Collation::kVersion1Guid);
}

}  // namespace foyer
