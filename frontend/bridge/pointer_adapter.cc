#include "frontend/bridge/pointer_adapter.h"

#include "engine/hooks/secure_boot_status.h"
#include "engine/post/graphics_screen.h"
#include "frontend/bridge/on_screen_keyboard.h"
#include "frontend/bridge/page_switching.h"
#include "toolkit/runtime/screen_blitter.h"

namespace foyer {
namespace {

PointerDeviceProtocol* device_in_use = nullptr;

PointerAction ActionOf(PointerButtons buttons) {
  switch (buttons) {
    case PointerButtons::kPrimary:
      return PointerAction::kLeft;
    case PointerButtons::kSecondary:
      return PointerAction::kRight;
    case PointerButtons::kThird:
      return PointerAction::kThird;
    case PointerButtons::kWheelUp:
      return PointerAction::kWheelUp;
    case PointerButtons::kWheelDown:
      return PointerAction::kWheelDown;
    default:
      return PointerAction::kNone;
  }
}

// What was started, a key enrolment tool say, may have changed the keys. The page shows them as they are now;
// they are stored as they are shown, so that is nobody's change.
void RefreshSecureBootState() { SyncSecureBootVariables(); }

}  // namespace

PointerAdapter::PointerAdapter(PointerDeviceProtocol& device, Size screen) : device_(device) {
  IgnoreStatus(device.SetArea(&device, 0, 0, screen.width, screen.height));
  IgnoreStatus(device.Initialize(&device, kPointerInitializeAll));
  IgnoreStatus(device.SetMode(&device, PointerMode::kSetup));
  position_ = PollPosition();
  buttons_ = ReadButtons();
  device_in_use = &device;
  GetApplication().pointer_adapter = this;
}

PointerAdapter::~PointerAdapter() {
  GetApplication().pointer_adapter = nullptr;
  device_in_use = nullptr;
  IgnoreStatus(device_.Stop(&device_));
}

std::optional<PointerSample> PointerAdapter::ReadPointer() {
  const Point position = PollPosition();
  const PointerButtons buttons = OskHitTest(position) ? PointerButtons::kNone : ReadButtons();
  if (position == position_ && buttons == buttons_) return std::nullopt;
  position_ = position;
  buttons_ = buttons;
  return PointerSample{position, ActionOf(buttons)};
}

void PointerAdapter::EndOfPass() { device_.EndOfPass(this); }

Point PointerAdapter::PollPosition() {
  Point position = position_;
  int32_t wheel = 0;
  IgnoreStatus(device_.Poll(&device_));
  IgnoreStatus(device_.GetPosition(&device_, &position.x, &position.y, &wheel));
  return position;
}

PointerButtons PointerAdapter::ReadButtons() {
  PointerButtons buttons = PointerButtons::kNone;
  IgnoreStatus(device_.GetButtons(&device_, &buttons));
  return buttons;
}

PointerDeviceProtocol* SetupPointerDevice() { return device_in_use; }

bool IsPointerActive() { return device_in_use && device_in_use->IsActive(device_in_use); }

Status BootFromSetup(const std::function<Status()>& boot) {
  PointerDeviceProtocol& pointer = *device_in_use;
  const Resolution resolution = GetGopResolution();
  GetScreenBlitter().CaptureScreen();
  IgnoreStatus(pointer.Suspend(&pointer));
  IgnoreStatus(pointer.Stop(&pointer));

  const Status status = boot();
  RefreshSecureBootState();

  IgnoreStatus(pointer.Initialize(&pointer, kPointerInitializeAll));
  IgnoreStatus(pointer.Resume(&pointer));
  SelectGopMode(resolution);
  GetScreenBlitter().BlitFullScreen();
  // The keys that the program left were meant for it.
  SettleNewScreen();
  return status;
}

}  // namespace foyer
