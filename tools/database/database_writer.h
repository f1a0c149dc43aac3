// Writes the setup database in its stored form.
#pragma once

#include "platform/setup/database.h"

namespace foyer::tools {

// The data of the database's section: its GUID, then the database.
Bytes BuildDatabaseSection(const SetupDataBlob& database);

}  // namespace foyer::tools
