// One line of text, with colour escapes, for each SATA connector and for the M.2 socket.
#pragma once

#include <string>

namespace foyer {

inline constexpr size_t kStorageLineCount = 5;

// Asks the drives; InitBoardInfo calls it.
void BuildStorageLines();

// In the current language.
std::u16string GetStorageLine(size_t index);

}  // namespace foyer
