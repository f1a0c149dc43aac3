// What the drive-security page of setup needs. The page is about one drive, the selected one.
#pragma once

#include <optional>
#include <string_view>

#include "engine/data/setup_tables.h"
#include "platform/setup/boot_variables.h"

namespace foyer {

// Selects the drive and fills in its state.
void GetHddSecurityStatus(DriveSecurityData& data, size_t index);

// The same for the cached "IDESecDev".
void SelectHddSecurityDrive(size_t index);
void RefreshHddSecurityPage();

// The same for the stored one, without selecting the drive. Gives its name; nothing when there is no such
// drive.
std::optional<std::u16string> RefreshHddStatusVariable(size_t index);

// Whether the drive has a password of the control's kind and, when a text is given, whether that unlocks it.
// kUnsupported when not, and for a control that is no drive's.
Status HddPasswordCheck(const SetupControlRecord& control,
                        std::optional<std::u16string_view> text = std::nullopt);

// An empty text removes the password that HddPasswordCheck accepted. kDeviceError when the drive did not take
// it; kUnsupported for a control that is no drive's.
Status HddPasswordSet(const SetupControlRecord& control, std::u16string_view text);

}  // namespace foyer
