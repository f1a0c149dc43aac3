// The favourites on real firmware.
#include <gtest/gtest.h>

#include "board/forms/variable_list.h"
#include "platform/support/text.h"
#include "tests/machine/setup_user.h"

namespace foyer::machine {
namespace {

TEST(Favourites, OutliveARestartAndAreEditedOnTheirTab) {
  Qemu qemu;
  SetupUser user(qemu);
  qemu.Start();
  user.EnterSetup();
  user.Press({"f3", "down", "down", "ret", "esc", "f10", "ret"});  // The third row is the asset tag.

  user.EnterSetup();
  user.Press({"left", "end"});
  user.Type("pc7");
  user.Press({"f10", "ret"});

  ASSERT_TRUE(qemu.WaitForPost());
  const Bytes stored = qemu.nvram().Get(board::kPlatformSettingsVariable).value();
  EXPECT_EQ(ToUtf8(ReadAt<board::PlatformSettings>(stored)->asset_tag), "pc7");
}

}  // namespace
}  // namespace foyer::machine
