// The optional variables in which a board keeps its factory defaults.
#pragma once

#include "platform/support/variables.h"

namespace foyer {

// Each holds an image of a variable store; see nvar_format.h.
inline constexpr Guid DefaultsVariableGuid = "4599D26F-1A11-49B8-B91F-858745CFF824"_guid;
inline constexpr VariableName kStdDefaultsVariable{u"StdDefaults", DefaultsVariableGuid};
inline constexpr VariableName kMfgDefaultsVariable{u"MfgDefaults", DefaultsVariableGuid};

// Each has the form of the order that it is the default of. Hidden options come last.
inline constexpr Guid DefaultBootOrderVariableGuid = "45CF35F6-0D6E-4D04-856A-0370A5B16F53"_guid;
inline constexpr Guid DefaultDriverOrderVariableGuid = "DE788BED-B6E2-4290-BDC8-2ABB65D62178"_guid;
inline constexpr Guid DefaultLegacyDevOrderVariableGuid = "3C4EAD08-45AE-4315-8D15-A60EAA8CAF69"_guid;
inline constexpr VariableName kDefaultBootOrderVariable{u"DefaultBootOrder", DefaultBootOrderVariableGuid};
inline constexpr VariableName kDefaultDriverOrderVariable{u"DefaultDriverOrder",
                                                          DefaultDriverOrderVariableGuid};
inline constexpr VariableName kDefaultLegacyDevOrderVariable{u"DefaultLegacyDevOrder",
                                                             DefaultLegacyDevOrderVariableGuid};

}  // namespace foyer
