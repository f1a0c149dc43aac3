// The Unicode Collation protocol, for ASCII.
#pragma once

namespace foyer::sim {

void ProvideCollation();

}  // namespace foyer::sim
