// The HII Database and String protocols.
#pragma once

#include "platform/uefi/hii.h"

namespace foyer::sim {

void ProvideHiiDatabase();

size_t PackageListCount();
size_t StringCount(uefi::HiiHandle package);

// Whether any string of any package holds the text.
bool AnyStringContains(const char16_t* text);

}  // namespace foyer::sim
