// The state of the Secure Boot keys, as their page in setup shows it.
#pragma once

namespace foyer {

// Writes "SecureVarPresent" and refreshes the page's values. One invalid key variable leaves all as it was.
void SyncSecureBootVariables();

}  // namespace foyer
