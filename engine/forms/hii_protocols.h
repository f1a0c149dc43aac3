// The platform's HII protocols.
#pragma once

#include "platform/support/result.h"
#include "platform/uefi/hii_config.h"
#include "platform/uefi/hii_font.h"
#include "platform/uefi/unicode_collation.h"

namespace foyer {

// The engine does not start without these, so they are set wherever it runs.
inline uefi::HiiFontProtocol* HiiFontProtocol = nullptr;
inline uefi::HiiDatabaseProtocol* HiiDatabaseProtocol = nullptr;
inline uefi::HiiStringProtocol* HiiStringProtocol = nullptr;
inline uefi::HiiConfigRoutingProtocol* HiiConfigRoutingProtocol = nullptr;

// Looks up those not found yet.
Status LocateHiiProtocols();

// Either version; null when there is none.
uefi::UnicodeCollationProtocol* LocateUnicodeCollation();

}  // namespace foyer
