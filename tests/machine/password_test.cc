// A password's whole life on real firmware.
#include <gtest/gtest.h>

#include "board/console/key_caps.h"
#include "engine/post/passwords.h"
#include "platform/setup/variables.h"
#include "tests/machine/setup_user.h"
#include "toolkit/widgets/theme.h"

namespace foyer::machine {
namespace {

constexpr Area kKeyboard{212, 40, board::kKeyboardWidth, board::kKeyboardHeight};

bool UserPasswordIsStored(const Qemu& qemu) {
  return ReadAt<char16_t>(qemu.nvram().Get(kPasswordVariable).value_or(Bytes())).value_or(0) != 0;
}

void Tap(SetupUser& user, char16_t character) {
  for (const board::KeyCap& cap : board::LayOutKeys(KeyboardLayout::kFull)) {
    if (cap.key.character == character)
      user.Click(kKeyboard.left + cap.left + 8, kKeyboard.top + cap.top + 8);
  }
}

void OpenUserPassword(SetupUser& user) {
  user.Press({"end", "ret"});  // Security.
  user.WaitForRows();
  user.Click(100, 234);
}

TEST(Password, IsSetAskedForAfterARestartAndCleared) {
  Qemu qemu;
  SetupUser user(qemu);
  qemu.Start();
  user.EnterSetup();
  OpenUserPassword(user);

  // Once on the on-screen keyboard, once on the real one.
  user.Click(640, 342);
  EXPECT_GT(qemu.Screenshot().Count(kKeyboard, theme::kText & 0xFFFFFF), 1000);
  for (const char16_t character : {u'k', u'e', u'y'}) Tap(user, character);
  Tap(user, u'\r');
  user.Type("key");
  user.Press({"ret", "ret", "f10", "ret"});

  ASSERT_TRUE(qemu.WaitForSerial("Enter Password"));
  EXPECT_TRUE(UserPasswordIsStored(qemu));
  qemu.Type("key");
  qemu.Press("ret");
  user.EnterSetup();
  OpenUserPassword(user);
  user.Type("key");
  user.Press({"ret", "ret", "ret", "ret", "ret", "f10", "ret"});

  ASSERT_TRUE(qemu.WaitForPost());
  EXPECT_FALSE(UserPasswordIsStored(qemu));
}

}  // namespace
}  // namespace foyer::machine
