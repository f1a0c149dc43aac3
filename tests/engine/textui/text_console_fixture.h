// A started engine with a blank text screen of 100 x 31, for tests that call into it as a peer would.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "platform/support/text.h"
#include "platform/uefi/text_input.h"

namespace foyer {

// TODO(textui): define these on top of Machine. SetUp starts the engine, sets up the console, sets PostState
// to kWaitingForKeys, and clears and flushes the text screen.
class TextConsoleFixture : public testing::Test {
 protected:
  // Runs `call` in the firmware until it returns or waits for a key.
  void Call(std::function<void()> call);
  bool Returned() const;

  // One key at a time. "\r" is Enter and "\b" Backspace.
  void Type(std::u16string_view text);
  void Press(uefi::ScanCode key);
  void Wait(std::chrono::seconds time);

  // What the console shows. A row comes without its trailing blanks.
  bool Shows(std::u16string_view text) const;
  std::u16string Row(size_t row) const;
};

}  // namespace foyer
