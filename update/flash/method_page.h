// The update utility's first question: from a drive, or over the internet?
#pragma once

namespace foyer {

// Lies over the storage page.
void ShowUpdateMethodPage();

}  // namespace foyer
