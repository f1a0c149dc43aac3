/*
 * Boots the toolkit scene as a kernel in QEMU, checks its serial report and the pixels of its
 * cards, then clicks one card. The serial line is awaited first, since only then is the scene
 * ready for the screenshot and the click.
 */
#include <gtest/gtest.h>

#include "tests/machine/qemu.h"
#include "toolkit/widgets/theme.h"

namespace foyer::machine {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kGreen = 0x00FF00;

// See programs/toolkit_scene.cc.
constexpr int kCards = 5;
// Card 1, for example, has its text at x 100 to 299 and y 220 to 279, 12000 pixels in all.
constexpr Area TextOfCard(int index) { return {100, 90 + 130 * index, 200, 60}; }

TEST(ToolkitScene, IsDrawnAlikeUnderTimerInterruptsAndTakesClicks) {
  Qemu qemu;
  qemu.Start({"-kernel", FirmwareFile("toolkit_scene.efi")});
  ASSERT_TRUE(qemu.WaitForSerial("waiting for clicks", 240s));
  EXPECT_TRUE(qemu.Serial().contains("board: 0 of 100 frames differ, 0 glyphs missing, timer ran"));
  const Screen scene = qemu.Screenshot();
  for (int card = 0; card < kCards; ++card) {
    EXPECT_GT(scene.Count(TextOfCard(card), 0), 200) << card;
    EXPECT_GT(scene.Count(TextOfCard(card), kWhite), 8000) << card;
  }

  // Level with card 1 but right of its text, so the cursor hides none of the pixels counted there.
  constexpr Area kCursor{400, 250, 32, 32};
  qemu.Click(kCursor.left, kCursor.top);
  ASSERT_TRUE(qemu.WaitForSerial("clicked card 1"));
  EXPECT_TRUE(qemu.WaitForScreen("the cursor on a green card", [&](const Screen& screen) {
    return screen.Count(TextOfCard(1), kGreen) > 8000 && screen.Count(kCursor, theme::kText & kWhite) > 20;
  }));
}

}  // namespace
}  // namespace foyer::machine
