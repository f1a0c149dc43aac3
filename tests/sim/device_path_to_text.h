// The Device Path To Text protocol. Every node has the standard's generic form, "Path(type,subtype,data)".
#pragma once

namespace foyer::sim {

void ProvideDevicePathToText();

}  // namespace foyer::sim
