// The launcher outside setup proper: five tiles that the user may rearrange.
#pragma once

#include "platform/support/variables.h"
#include "toolkit/views/typed_value.h"

namespace foyer {

// The number of each tile, in the order in which they are shown.
inline constexpr VariableName kStartPageOrderVariable{u"FPLayoutOrder",
                                                      "4DB88A62-6721-47A0-9082-280B00323594"_guid};

// The tiles' numbers as stored: an order that does not hold each tile once gives the table's.
IdList ReadTileOrder();

// Also makes it the main page.
void ShowStartPage();

void SaveStartPageOrder();

}  // namespace foyer
