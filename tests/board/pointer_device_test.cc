#include "board/pointer/pointer_device.h"

#include <gtest/gtest.h>

#include "platform/protocols/pointer_device.h"
#include "platform/support/protocol.h"
#include "tests/sim/firmware.h"
#include "tests/sim/tablet.h"

namespace foyer {
namespace {

using enum PointerButtons;

class PointerDeviceTest : public testing::Test {
 protected:
  using Readings = std::vector<std::tuple<int, int, PointerButtons>>;

  PointerDeviceTest() {
    EXPECT_EQ(board::InstallPointerDevice(), Status::kSuccess);
    device_ = LocateProtocol<PointerDeviceProtocol>();
    EXPECT_EQ(device_->SetArea(device_, 0, 0, 1024, 768), Status::kSuccess);
    EXPECT_EQ(device_->Initialize(device_, kPointerInitializeAll), Status::kSuccess);
  }

  Readings ReadAll() {
    Readings readings;
    while (Succeeded(device_->Poll(device_))) {
      auto& [x, y, buttons] = readings.emplace_back();
      int z;
      EXPECT_EQ(device_->GetPosition(device_, &x, &y, &z), Status::kSuccess);
      EXPECT_EQ(device_->GetButtons(device_, &buttons), Status::kSuccess);
    }
    return readings;
  }

  static void SetUpTestSuite() { sim::StartFirmware(); }
  sim::Tablet tablet_;
  PointerDeviceProtocol* device_;
};

TEST_F(PointerDeviceTest, ClicksAndNotchesSurviveASlowFrameAndMovesAreMerged) {
  for (int x = 0; x < 500; ++x) tablet_.MoveTo({x, 3});
  tablet_.Click({1023, 767});
  tablet_.MoveTo({0, 0});
  tablet_.TurnWheel(-2);
  EXPECT_EQ(ReadAll(), (Readings{{1023, 767, kNone},
                                 {1023, 767, kPrimary},
                                 {1023, 767, kNone},
                                 {0, 0, kNone},
                                 {0, 0, kWheelDown},
                                 {0, 0, kNone},
                                 {0, 0, kWheelDown},
                                 {0, 0, kNone}}));
}

TEST_F(PointerDeviceTest, NoButtonStaysHeldWhenTheQueueOverflows) {
  for (int click = 0; click < 100; ++click) tablet_.Click({5, 5});
  EXPECT_EQ(ReadAll().back(), std::tuple(5, 5, kNone));
  EXPECT_FALSE(device_->IsActive(device_));
}

TEST_F(PointerDeviceTest, ClicksDuringProgressAreDroppedAndStopLetsGo) {
  EXPECT_EQ(device_->SetMode(device_, PointerMode::kBusy), Status::kSuccess);
  tablet_.Click({7, 8});
  EXPECT_EQ(device_->SetMode(device_, PointerMode::kSetup), Status::kSuccess);
  EXPECT_EQ(ReadAll(), (Readings{{7, 8, kNone}}));

  EXPECT_EQ(device_->Stop(device_), Status::kSuccess);
  EXPECT_FALSE(tablet_.in_use());
  EXPECT_EQ(device_->Initialize(device_, kPointerInitializeAll), Status::kSuccess);
  EXPECT_TRUE(tablet_.in_use());
}

}  // namespace
}  // namespace foyer
