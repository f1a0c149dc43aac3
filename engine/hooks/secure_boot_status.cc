#include "engine/hooks/secure_boot_status.h"

#include "engine/forms/browser/browser_data.h"
#include "engine/forms/browser/driver_call.h"
#include "platform/setup/board_variables.h"
#include "platform/setup/secure_boot_keys.h"

namespace foyer {

void SyncSecureBootVariables() {
  const Result<KeyStatuses> statuses = StoreKeyStatuses();
  if (!statuses) return;

  // The browser takes data only from inside a callback.
  const ScopedValue as_callback(InCallback, true);
  IgnoreStatus(PushBrowserData(AsBytes(*statuses), kSecureVarPresentVariable));
  for (const VariableName& variable : kSecureBootModeVariables) {
    if (const Result<uint8_t> mode = ReadVariable<uint8_t>(variable))
      IgnoreStatus(PushBrowserData(AsBytes(*mode), variable));
  }
}

}  // namespace foyer
