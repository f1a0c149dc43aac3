// A started engine with a blank text screen of 100 x 31, for tests that call into it as a peer would.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/engine_state.h"
#include "engine/post/console.h"
#include "engine/post/text_output.h"
#include "engine/textui/text_screen.h"
#include "platform/protocols/key_code.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "tests/sim/machine.h"

namespace foyer {

class TextConsoleFixture : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(machine_.StartDriver(), Status::kSuccess);
    StopPostKeyTimer();
    QuietBootMode = 0;
    PostState = PostPhase::kWaitingForKeys;
    SetScreenMode(ScreenMode::kText);
    EXPECT_EQ(machine_.console.ClearScreen(&machine_.console), Status::kSuccess);
    CreateTextScreenBuffers();
    MarkAllRowsDirty();
    FlushTextScreen();
  }

  // Runs `call` in the firmware until it returns or waits for a key.
  void Call(std::function<void()> call) { machine_.Run(std::move(call)); }
  bool Returned() const { return machine_.Returned(); }

  // As on a platform whose console driver has no key-code protocol.
  void RemoveKeyCodeProtocol() {
    Call([] {
      const Handle input = System().console_in_handle;
      ASSERT_EQ(UninstallProtocol<KeyCodeProtocol>(input, HandleProtocol<KeyCodeProtocol>(input)),
                Status::kSuccess);
    });
  }

  // One key at a time. "\r" is Enter and "\b" Backspace.
  void Type(std::u16string_view text) { machine_.Type(text); }
  void Press(uefi::ScanCode key) { machine_.Press(sim::KeyOf(key)); }
  void Wait(std::chrono::seconds time) { machine_.Wait(time); }

  // What the console shows. A row comes without its trailing blanks.
  bool Shows(std::u16string_view text) const { return machine_.console.Shows(text); }
  std::u16string Row(size_t row) const { return machine_.console.Row(row); }

  sim::Machine machine_;
};

}  // namespace foyer
