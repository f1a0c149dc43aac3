// The database of handles and protocols.
#pragma once

#include "platform/uefi/boot_services.h"

namespace foyer::sim {

void ProvideProtocolServices(uefi::BootServices& services);

// How often a protocol has been installed, which for a stage's GUID is how often it was signalled.
size_t InstallCount(const uefi::Guid& protocol);

size_t InstalledInterfaceCount();

// Removes every instance of a protocol.
void RemoveProtocol(const uefi::Guid& protocol);

}  // namespace foyer::sim
