// The state of the Secure Boot keys, as their page in setup shows it.
#pragma once

#include "platform/support/variables.h"

namespace foyer {

// What the platform says of Secure Boot beside the state of each key, one byte each.
inline constexpr VariableName kSecureBootModeVariables[] = {
    GlobalVariable(u"SetupMode"), GlobalVariable(u"SecureBoot"), GlobalVariable(u"VendorKeys"),
    GlobalVariable(u"AuditMode"), GlobalVariable(u"DeployedMode")};

// Writes "SecureVarPresent" and refreshes the page's values. One invalid key variable leaves all as it was.
void SyncSecureBootVariables();

}  // namespace foyer
