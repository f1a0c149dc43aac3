// The text console's boxes on real firmware, in every language.
#include <gtest/gtest.h>

#include "board/core/shadow_variables.h"
#include "engine/post/passwords.h"
#include "engine/textui/password_encoder.h"
#include "platform/setup/variables.h"
#include "platform/support/text.h"
#include "tests/machine/post_screen.h"
#include "tests/machine/qemu.h"
#include "tools/strings/string_source.h"

namespace foyer::machine {
namespace {

class ConsoleFont : public testing::TestWithParam<std::string_view> {
 protected:
  void SetLanguage() {
    const Bytes language(std::from_range, std::string(GetParam()) + '\0');
    qemu.nvram().Set(kPlatformLangVariable, language);
    qemu.nvram().Set(board::kKeptLanguageVariable, language,
                     uefi::kVariableNonVolatile | uefi::kVariableBootService);
  }

  void SetUserPassword() {
    SetupPasswordData data{.user = {u'k', u'e', u'y'}};
    ScramblePassword(data.user);
    qemu.nvram().Set(kPasswordVariable, AsBytes(data).first(SetupPasswordData::kStoredSize));
  }

  void Save(const std::string& name) {
    if (const char* folder = std::getenv("FOYER_SCREENSHOTS"))
      qemu.SaveScreenshot(std::format("{}/{}.{}.png", folder, name, GetParam()));
  }

  Qemu qemu;
};

// The entry field lies on the middle row of pixels, in light grey.
bool ShowsEntryField(const Screen& screen) {
  constexpr uint32_t kLightGrey = 0xA8A8A8;
  constexpr int kFieldWidth = 20 * 8;
  return screen.Count({(screen.width() - kFieldWidth) / 2, screen.height() / 2, kFieldWidth, 1}, kLightGrey) >
         kFieldWidth / 2;
}

// The blue box stands in the middle of the screen, its entry field just above the middle row of pixels.
bool ShowsBox(const Screen& screen) {
  constexpr int kBelowEntry = 16;
  const uint32_t middle = screen.At(screen.width() / 2, screen.height() / 2 + kBelowEntry);
  return middle >> 16 < 0x40 && (middle >> 8 & 0xFF) < 0x40 && (middle & 0xFF) > 0x80;
}

TEST_P(ConsoleFont, ThePasswordBoxAndItsMessage) {
  SetLanguage();
  SetUserPassword();
  qemu.Start();
  ASSERT_TRUE(qemu.WaitForStillScreen("the password box", ShowsBox));
  Save("console_password");

  // The message takes the place of the entry field.
  qemu.Type("no");
  qemu.Press("ret");
  ASSERT_TRUE(
      qemu.WaitForStillScreen("the message", [](const Screen& screen) { return !ShowsEntryField(screen); }));
  Save("console_invalid_password");
}

// Drawn through the firmware's font too, in the quiet boot's picture.
TEST_P(ConsoleFont, TheSetupKeyHintIsDrawn) {
  // Wider than the English hint.
  constexpr Area kHintRow{0, kHintArea.top, 1024, kHintArea.height};
  SetLanguage();
  qemu.Start();
  ASSERT_TRUE(qemu.WaitForStillScreen(
      "the hint", [&](const Screen& screen) { return screen.Count(kHintRow, kHintGrey) > 500; }));
  Save("post_hint");
}

INSTANTIATE_TEST_SUITE_P(, ConsoleFont, testing::ValuesIn(tools::kLanguages),
                         [](const auto& info) { return std::string(Split(info.param, '-')[0]); });

}  // namespace
}  // namespace foyer::machine
