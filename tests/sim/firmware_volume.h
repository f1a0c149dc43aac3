// Firmware volumes and the dispatcher that starts their drivers.
#pragma once

#include "platform/support/services.h"
#include "tools/volume/volume_builder.h"

namespace foyer::sim {

void ProvideDispatcher();

// The files of a volume, for a test to change and build again.
std::vector<tools::VolumeFile> ParseVolume(ByteSpan volume);

// Makes the files readable through Firmware Volume 2. Their drivers start at the next Dispatch.
Handle OpenVolume(std::vector<tools::VolumeFile> files);

// What the entry of the driver dispatched last returned; kNotStarted while it runs.
inline Status LastDispatchStatus = Status::kNotStarted;

}  // namespace foyer::sim
