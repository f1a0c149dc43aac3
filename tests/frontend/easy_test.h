// What the tests of the easy mode and of the fan page share.
#pragma once

#include "engine/boot/setup_interface.h"
#include "platform/setup/fan_settings.h"
#include "tests/frontend/setup_test.h"
#include "tests/sim/hardware.h"
#include "toolkit/runtime/animation.h"

namespace foyer::sim {

class EasyTest : public SetupTest {
 protected:
  void EnterEasyMode() {
    machine.EnterSetup();
    machine.Press(Key::kF7);
  }

  // In steps, as a hand does.
  void Drag(Point from, Point to) {
    constexpr int kSteps = 24;
    machine.MoveTo(from);
    machine.tablet.Press();
    machine.Wait(30ms);
    for (int step = 1; step <= kSteps; ++step) machine.MoveTo(Interpolate(from, to, double(step) / kSteps));
    machine.tablet.Release();
    machine.Wait(30ms);
  }

  static Point PlaceOf(std::u16string_view text) { return CentreOf(FindShownText(text).value().area); }

  static FanSettings& LiveFans() {
    return *reinterpret_cast<FanSettings*>(SetupIfFindVariable(kFanSettingsVariable)->data());
  }
};

}  // namespace foyer::sim
