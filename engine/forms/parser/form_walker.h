// Builds pages straight from a driver's forms, for form sets that the database lacks or has outdated.
#pragma once

#include "engine/forms/parser/form_handles.h"

namespace foyer {

// The page that each form had before its driver updated it.
using FormerPages = std::map<uefi::FormId, PageIndex>;

// kAborted for a form set that is not meant for setup, which gets no pages, and outside SendForm for a
// driver-health form set, which does. After any other error the pages built so far stay.
Status BuildHandlePages(HiiHandleRecord& driver, FormerPages former = {});

}  // namespace foyer
