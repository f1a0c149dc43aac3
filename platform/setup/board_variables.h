// The form set and the variables that a board defines and the driver knows by name.
#pragma once

#include "platform/support/variables.h"

namespace foyer {

// The board's main form set, and the vendor of the two variables below.
inline constexpr Guid SecureBootSetupGuid = "7B59104A-C00D-4158-87FF-F04D6396A915"_guid;

// Its first byte is 1 when Secure Boot is wanted.
inline constexpr VariableName kSecureBootSetupVariable{u"SecureBootSetup", SecureBootSetupGuid};
// A status byte for each of dbx, dbt, dbr, db, KEK and PK.
inline constexpr VariableName kSecureVarPresentVariable{u"SecureVarPresent", SecureBootSetupGuid};

// The overclocking store. A performance profile sets two of its bytes; the rest is the board's.
inline constexpr Guid OcSettingsVarstoreGuid = "C6A1D3F4-52B8-4E07-9A6D-18E4B7F0C925"_guid;
inline constexpr VariableName kOcSettingsVariable{u"VARSTORE_OCMR_SETTINGS_NAME", OcSettingsVarstoreGuid};
inline constexpr size_t kOcBoostOffset = 8;
inline constexpr size_t kOcPowerSavingOffset = 13;

inline constexpr Guid NetworkStackVariableGuid = "2E9B74C0-6D15-4A3F-B8C2-7F50A1D6E348"_guid;
inline constexpr VariableName kNetworkStackVariable{u"NetworkStackVar", NetworkStackVariableGuid};

struct NetworkStackSettings {
  uint8_t enabled;
  uint8_t reserved[7];
};
static_assert(sizeof(NetworkStackSettings) == 8);

}  // namespace foyer
