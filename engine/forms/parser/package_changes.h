// Follows drivers that publish, update or withdraw forms while setup runs.
#pragma once

#include "platform/support/result.h"

namespace foyer {

// The drain, for each pass of the main loop: applies the queued changes to the tables and the caches, tells
// the front end, and refreshes the controls whose event group was signalled. Cheap when nothing is queued.
// While the text-mode setup runs it does nothing inside a call into a driver.
void ApplyPackageNotifications();

// For the parser.
Status WatchFormPackages();
void StopWatchingFormPackages();  // Drops what is queued.

}  // namespace foyer
