// A password's whole life on real firmware.
#include <gtest/gtest.h>

#include <thread>

#include "board/console/key_caps.h"
#include "engine/post/passwords.h"
#include "engine/textui/password_encoder.h"
#include "platform/setup/variables.h"
#include "tests/machine/post_screen.h"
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

// At an ordinary fast pace, and at a slow one.
constexpr auto kFastTyping = 100ms;
constexpr auto kSlowTyping = 400ms;

std::vector<std::string> KeysOf(std::string_view text) {
  std::vector<std::string> keys;
  for (const char character : text) keys.push_back(Qemu::KeyOf(character));
  return keys;
}

// The administrator's password guards setup. Typed at once after the setup key, it is still being typed when
// the box comes up.
class SetupPassword : public testing::Test {
 protected:
  SetupPassword() {
    SetupPasswordData data{.quiet_boot = 1};
    std::ranges::copy(std::u16string_view(u"opensesame12"), data.administrator.begin());
    ScramblePassword(data.administrator);
    qemu.nvram().Set(kPasswordVariable, AsBytes(data).first(SetupPasswordData::kStoredSize));
    qemu.Start();
  }

  // Delete at the logo, and on at once, while setup comes up.
  void PressDeleteAndType(std::string_view text) {
    ASSERT_TRUE(qemu.WaitForScreen(
        "the logo", [](const Screen& screen) { return screen.Count(kLogoArea, kLogoWhite) > 1000; }));
    std::vector<std::string> keys = KeysOf(text);
    keys.insert(keys.begin(), "delete");
    qemu.PressAtPace(keys, kFastTyping);
  }

  Qemu qemu;
  SetupUser user{qemu};
};

TEST_F(SetupPassword, TypedAtOnceAfterTheSetupKeyItOpensSetup) {
  PressDeleteAndType("opensesame12\r");
  user.WaitForRows();
  EXPECT_FALSE(qemu.Serial().contains("Invalid Password"));
}

TEST_F(SetupPassword, TypedSlowlyOnceTheBoxIsThereItOpensSetup) {
  ASSERT_TRUE(qemu.WaitForPost());
  qemu.Press("delete");
  ASSERT_TRUE(qemu.WaitForSerial("Enter Password"));
  qemu.PressAtPace(KeysOf("opensesame12\r"), kSlowTyping);
  user.WaitForRows();
  EXPECT_FALSE(qemu.Serial().contains("Invalid Password"));
}

// Before, the box judged the end of what was typed, which here is the password.
TEST_F(SetupPassword, AWrongOneTypedAtOnceIsRefused) {
  PressDeleteAndType("nopenoopensesame12\r");
  ASSERT_TRUE(qemu.WaitForSerial("Invalid Password"));
  qemu.Press("ret");
  qemu.Type("opensesame12");
  qemu.Press("ret");
  user.WaitForRows();
}

// Nothing asks for the boot's box, so what is being typed as it comes up is not meant for it.
TEST(BootPassword, TextTypedWhileTheBoxComesUpIsDroppedWhole) {
  Qemu qemu;
  SetupPasswordData data{.user = {u'k', u'e', u'y'}, .quiet_boot = 1};
  ScramblePassword(data.user);
  qemu.nvram().Set(kPasswordVariable, AsBytes(data).first(SetupPasswordData::kStoredSize));
  qemu.Start();
  // The typing begins once the board runs. Keys that come while the platform's keyboard driver sets the
  // keyboard up, before the board, leave a busy machine with no keyboard at all, and the box with no key.
  ASSERT_TRUE(qemu.WaitForSerial("board: started"));
  const auto limit = std::chrono::steady_clock::now() + Qemu::kLimit;
  while (!qemu.Serial().contains("Enter Password") && std::chrono::steady_clock::now() < limit)
    qemu.PressAtPace({"k"}, kFastTyping);
  qemu.PressAtPace(KeysOf("kkkkkkkkey\r"), kFastTyping);
  std::this_thread::sleep_for(2s);
  EXPECT_FALSE(qemu.Serial().contains("Invalid Password"));
  qemu.Type("key");
  qemu.Press("ret");
  EXPECT_TRUE(qemu.WaitForPost());
}

}  // namespace
}  // namespace foyer::machine
