// The profile files in which a user carries settings from one machine to another.
#pragma once

#include "platform/protocols/setup_interface.h"

namespace foyer::board {

// Works on the settings being edited. A profile holds no password.
// Loading changes all the settings or none.
ProfileCallbackFunction HandleProfile;

// Shows the driver's profile page, and returns when the user has left it.
Status LaunchProfilePage();

}  // namespace foyer::board
