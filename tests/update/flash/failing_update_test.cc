#include <gtest/gtest.h>

#include "tests/sim/faults.h"
#include "tests/sim/images.h"
#include "tests/sim/machine.h"
#include "tests/sim/paths.h"
#include "tests/sim/volume.h"
#include "tools/common/tool.h"
#include "update/flash/flash_hand_off.h"

namespace foyer::sim {
namespace {

Status Update(ByteSpan file) {
  const UpdateCheck check = CheckUpdate(file);
  if (!check) return check.status();
  std::u16string message;
  return FlashImage(*check.image, message);
}

TEST(FailingUpdate, NeverRunsAForgedImageOrReportsAFalseSuccessWhicheverCallFails) {
  Machine machine;
  const Volume stick({.bus = Volume::Bus::kUsb});
  machine.EnterSetup();
  machine.Open(u"Update Firmware");
  machine.Click(u"via Storage");
  machine.Click(u"Next");

  const Bytes old_volume = machine.flash.contents;
  const Bytes new_volume = tools::ReadFile(BuildPath("generated/next_version.fv"));
  const Bytes genuine = tools::ReadFile(BuildPath("demonstration.cap"));
  Bytes forged = genuine;
  forged[forged.size() / 2] ^= 1;

  for (size_t call = 0;; ++call) {
    machine.flash.contents = old_volume;
    Status status = Status::kNotStarted;
    const std::optional<std::string> failed = FailOneCall(call, [&] {
      const size_t loaded = LoadedPrograms.size();
      EXPECT_TRUE(Failed(Update(forged)));
      EXPECT_EQ(LoadedPrograms.size(), loaded) << "call " << call;
      status = Update(genuine);
    });
    EXPECT_TRUE(Failed(status) || machine.flash.contents == new_volume) << "call " << call;
    if (!failed) {
      EXPECT_EQ(status, Status::kSuccess);
      break;
    }
  }
}

}  // namespace
}  // namespace foyer::sim
