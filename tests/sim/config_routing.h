// The HII Config Routing protocol.
#pragma once

namespace foyer::sim {

void ProvideConfigRouting();

}  // namespace foyer::sim
