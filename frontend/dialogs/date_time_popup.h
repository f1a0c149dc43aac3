// The dialog behind the header's clock.
#pragma once

namespace foyer {

// It follows the running clock until the user edits a field.
void OpenDateTimePopup();

}  // namespace foyer
