// Binds the pages of the setup database to the drivers that publish their forms.
#pragma once

#include "engine/forms/parser/form_handles.h"

namespace foyer {

// The driver whose form set is the page's and holds its form; null when there is none.
HiiHandleRecord* FindFormHandleRecord(const PageDescription& page);

// Whether any page of the database belongs to that form set.
bool DatabaseHasFormset(const Guid& guid);

// Expects the tables as MapSetupDataBlob leaves them. The pages of a driver whose forms changed since the
// build become empty, and the driver is left for the form walker.
Status BindDatabasePages();

}  // namespace foyer
