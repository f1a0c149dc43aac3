// The board's lines on the serial console.
#pragma once

#include "platform/hardware.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"

namespace foyer::board {

template <class... Arguments>
void Log(std::u16string_view format, const Arguments&... arguments) {
  hardware::WriteDebugConsole(ToUtf8(u"board: " + WideFormat(format, arguments...) + u"\n"));
}

}  // namespace foyer::board
