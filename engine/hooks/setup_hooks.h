// The board's functions for the hooks of setup: its start, defaults, saving and the reset after it.
#pragma once

namespace foyer {

// Makes the menu's pages tabs, and keeps some other pages from becoming one.
void AdjustPageTree();

// Arranges for the next save to work out whether the legacy BIOS is to run.
void SetCsmVideoFlags();

void IncrementUpdateCount();

// Shows the TPM's real state again after defaults have overwritten it.
void RefreshTpmPage();

// Lets the drives forget their settings, the security state among them, at the coming reset.
void AtaDisableSettingsPreservation();

}  // namespace foyer
