// The ways into setup on real firmware, with keys that come while setup is still on its way.
#include <gtest/gtest.h>

#include <thread>

#include "tests/machine/setup_user.h"
#include "toolkit/widgets/theme.h"

namespace foyer::machine {
namespace {

class SetupEntry : public testing::Test {
 protected:
  // A new machine's boot menu lists its disk, and Enter Setup below it. The box drops keys while it settles,
  // so End is pressed until the row has the accent.
  void SelectEnterSetupInTheBootMenu() {
    qemu.Press("f8");
    ASSERT_TRUE(qemu.WaitForStillScreen("the boot menu", SetupUser::ShowsDialog));
    for (int tries = 0; tries < 10; ++tries) {
      qemu.Press("end");
      if (qemu.Screenshot().Count({268, 402, 400, 18}, theme::kAccent & 0xFFFFFF) > 5000) return;
    }
    FAIL() << "Enter Setup is not selected";
  }

  // Setup's first page, a moment after it came; the keys that brought setup up came at `pace`.
  void ExpectPlainFirstPage(std::chrono::milliseconds pace) {
    user.WaitForRows();
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(SetupUser::ShowsLanguageList(qemu.Screenshot())) << "with keys " << pace << " apart";
  }

  Qemu qemu;
  SetupUser user{qemu};
};

// Before, the second Enter of a double press, which came as setup was built, opened the list.
TEST_F(SetupEntry, FromTheBootMenuADoubleEnterOpensSetupAlone) {
  for (const auto pace : {50ms, 120ms, 200ms}) {
    qemu.Start();
    ASSERT_TRUE(qemu.WaitForPost());
    SelectEnterSetupInTheBootMenu();
    qemu.PressAtPace({"ret", "ret"}, pace);
    ExpectPlainFirstPage(pace);
  }
  // What is pressed once the page is there counts.
  user.Press({"ret"});
  EXPECT_TRUE(SetupUser::ShowsLanguageList(qemu.Screenshot()));
}

// Setup's first page comes some 0.6 s after the key under emulation. Before, the Enter opened the list.
TEST_F(SetupEntry, FromTheLogoAKeyTypedWhileSetupComesUpAnswersNothing) {
  for (const auto pace : {200ms, 350ms}) {
    qemu.Start();
    ASSERT_TRUE(qemu.WaitForPost());
    qemu.PressAtPace({"delete", "ret"}, pace);
    ExpectPlainFirstPage(pace);
  }
}

}  // namespace
}  // namespace foyer::machine
