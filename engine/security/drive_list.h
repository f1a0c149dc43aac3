// The drives that can carry a password.
#pragma once

#include <span>
#include <string_view>

#include "platform/protocols/hdd_security.h"
#include "platform/support/result.h"

namespace foyer {

// Follows the drives that are there now. A drive keeps its record, but the records may move.
std::span<HddSecurityDevice> BuildHddDeviceList();

// The number of drives that this boot has found, listed from the first call on.
size_t HddDeviceCount();

// Null when there is no such drive.
HddSecurityDevice* GetHddSecurityDevice(size_t index);

Result<HddSecurityStatus> ReadHddStatus(HddSecurityProtocol& drive);

// Passwords go to the drive in upper case and cut to 32 characters. Any failure is kAccessDenied.
Status UnlockHddWithPassword(std::u16string_view text, HddSecurityDevice& drive, HddPasswordKind kind);

// An empty text removes the password, using the one that unlocked the drive. False when the drive is locked
// or refuses.
bool SetOrClearHddPassword(std::u16string_view text, HddSecurityDevice& drive, HddPasswordKind kind);

}  // namespace foyer
