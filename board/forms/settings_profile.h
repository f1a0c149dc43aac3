// The profile files in which a user carries settings from one machine to another.
#pragma once

#include "platform/protocols/setup_interface.h"

namespace foyer::board {

// Works on the settings being edited. A profile holds every setting of the board's pages but the passwords.
// Loading changes all the settings that the file holds or none; a file written by an older firmware holds
// fewer.
ProfileCallbackFunction HandleProfile;

// Shows the driver's profile page, and returns when the user has left it.
Status LaunchProfilePage();

}  // namespace foyer::board
