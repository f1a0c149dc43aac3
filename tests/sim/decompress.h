// The Decompress protocol. Its compression is not the standard's: the packed form is the data backwards.
#pragma once

namespace foyer::sim {

void ProvideDecompress();

}  // namespace foyer::sim
