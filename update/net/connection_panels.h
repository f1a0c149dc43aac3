// The panels of the internet update page that ask how the machine is connected.
#pragma once

#include <functional>

#include "update/net/net_connection.h"

namespace foyer {

using ConnectFunction = std::function<void(const ConnectionConfig&)>;

// Shows the first panel. `connect` gets the answers and has to show another page; Cancel shows the main page.
void AskForConnection(const ConnectFunction& connect);

}  // namespace foyer
