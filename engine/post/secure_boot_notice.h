// Tells the user that Secure Boot refused a boot. Other statuses show nothing.
#pragma once

#include "platform/support/result.h"

namespace foyer {

// After a legacy boot.
void ShowSecureBootViolation(Status status);

// After loading an image, for which kAccessDenied counts too.
void ShowSecureBootViolationBox(Status status);

}  // namespace foyer
