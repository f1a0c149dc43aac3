// Loads the setup database from the driver's own firmware file.
#pragma once

#include "platform/setup/database.h"

namespace foyer {

// Finds and checks the database. Without it the engine cannot start.
Status LoadSetupDataBlob(Handle image);

// The same for a database that comes from elsewhere.
void SetSetupDatabase(SetupDataBlob blob);

// The database as the build wrote it; empty until it is loaded.
const SetupDataBlob& SetupDatabase();

// Makes the run-time tables those of the database, with no page bound to a driver.
void MapSetupDataBlob();

}  // namespace foyer
