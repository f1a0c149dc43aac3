// The board's functions for the hooks around a boot. Each does nothing without the driver that it talks to.
#pragma once

namespace foyer {

void CallKeyPollPeer();
void CallSetupEntryPeer();
void CallBootPeerBefore();
void CallBootPeerAfter();

void LaunchFixedDiskBootManager();

void DeleteLastBoot();

// Gives the legacy BIOS one more attempt for each further device of the group that failed.
void RetryLegacyGroupDevices();

}  // namespace foyer
