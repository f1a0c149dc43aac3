/*
 * Drives setup with keys and pointer, and reads its state back from pixels in screenshots. Press,
 * Type and Click all go through Do, which compares the picture before and after one input and
 * returns once the changed picture stands still. ClickOk finds its target by colour and ends in
 * Click.
 */
#include "tests/machine/setup_user.h"

#include <gtest/gtest.h>

#include "toolkit/widgets/theme.h"

namespace foyer::machine {
namespace {

constexpr uint32_t Rgb(Colour colour) { return colour & 0xFFFFFF; }

// Everything but what changes by itself: the header's clock, the monitor panel, and the seconds on the main
// page.
bool LooksTheSame(const Screen& a, const Screen& b) {
  for (int y = 80; y < 768; ++y) {
    for (int x = 0; x < (y < 708 ? 844 : 1024); ++x) {
      // This box is skipped in both pictures, so a ticking second counts neither as an answer to
      // input nor as movement.
      const bool seconds = x > 560 && x < 640 && y > 420 && y < 460;
      if (a.At(x, y) != b.At(x, y) && !seconds) return false;
    }
  }
  return true;
}

}  // namespace

void SetupUser::EnterSetup() {
  ASSERT_TRUE(qemu_.WaitForPost());
  qemu_.Press("delete");
  WaitForRows();
}

void SetupUser::WaitForRows() {
  const auto focused_row = [](const Screen& screen) {
    return screen.Count({6, 128, 1, 500}, Rgb(theme::kAccentTint)) > 20;
  };
  ASSERT_TRUE(qemu_.WaitForStillScreen("a row with the focus", focused_row, LooksTheSame));
}

void SetupUser::Do(std::string_view what, const std::function<void()>& input) {
  // A failed ASSERT only returns from its own function, so the remaining steps of a sequence are
  // dropped here.
  if (testing::Test::HasFailure()) return;
  // Taken before the input, or a quick answer would already be in the picture compared against.
  const Screen before = qemu_.Screenshot();
  input();
  ASSERT_TRUE(qemu_.WaitForStillScreen(
      what, [&](const Screen& screen) { return !LooksTheSame(screen, before); }, LooksTheSame));
}

void SetupUser::Press(std::initializer_list<std::string_view> keys) {
  for (const std::string_view key : keys) Do(key, [&] { qemu_.Press(key); });
}

void SetupUser::Type(std::string_view text) {
  for (const char& character : text) Do(text, [&] { qemu_.Type({&character, 1}); });
}

void SetupUser::Click(int x, int y) {
  Do("the pointer", [&] { qemu_.MovePointer(x, y); });
  Do("a click", [&] { qemu_.Click(x, y); });
}

void SetupUser::ClickOk() {
  const Screen screen = qemu_.Screenshot();
  // Goes from the bottom up, so the lowest solid 40 by 3 block of accent is clicked, at its middle
  // column.
  for (int y = 700; y > 200; y -= 4) {
    for (int x = 400; x < 800; x += 20) {
      if (screen.Count({x, y, 40, 3}, Rgb(theme::kAccent)) == 40 * 3) return Click(x + 20, y);
    }
  }
  FAIL() << "no button has the focus";
}

bool SetupUser::ShowsDialog(const Screen& screen) {
  return screen.At(600, 4) != Rgb(theme::kPanel) && screen.Count({0, 384, 1024, 1}, Rgb(theme::kPanel)) > 0;
}

bool SetupUser::ShowsLanguageList(const Screen& screen) {
  return screen.Count({560, 136, 200, 16}, Rgb(theme::kAccent)) > 2000;
}

int SetupUser::FocusedButtonTop(const Screen& screen) {
  constexpr int kButtonRow = 100;
  for (int y = 200; y < 700; ++y) {
    if (screen.Count({400, y, 400, 1}, Rgb(theme::kAccent)) >= kButtonRow) return y;
  }
  return -1;
}

}  // namespace foyer::machine
