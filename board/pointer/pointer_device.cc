#include "board/pointer/pointer_device.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "board/pointer/usb_tablet.h"
#include "platform/protocols/pointer_device.h"
#include "platform/support/event.h"
#include "platform/support/protocol.h"

namespace foyer::board {
namespace {

PointerButtons HeldButton(const TabletReport& report) {
  if (report.buttons & TabletReport::kLeft) return PointerButtons::kPrimary;
  if (report.buttons & TabletReport::kRight) return PointerButtons::kSecondary;
  if (report.buttons & TabletReport::kMiddle) return PointerButtons::kThird;
  return PointerButtons::kNone;
}

// Reports wait in a queue, so that a click is not lost while setup draws a slow frame.
class PointerDevice : public PointerDeviceProtocol {
 public:
  PointerDevice()
      : PointerDeviceProtocol{.Poll = Thunk<&PointerDevice::OnPoll>::Call,
                              .SetArea = Thunk<&PointerDevice::OnSetArea>::Call,
                              .Resume = Thunk<&PointerDevice::Forget>::Call,
                              .Suspend = Thunk<&PointerDevice::Forget>::Call,
                              .GetPosition = Thunk<&PointerDevice::OnGetPosition>::Call,
                              .Initialize = Thunk<&PointerDevice::OnInitialize>::Call,
                              .GetButtons = Thunk<&PointerDevice::OnGetButtons>::Call,
                              .Stop = Thunk<&PointerDevice::OnStop>::Call,
                              .SetMode = Thunk<&PointerDevice::OnSetMode>::Call,
                              .IsActive = Thunk<&PointerDevice::OnIsActive>::Call,
                              .EndOfPass = OnEndOfPass} {
    queue_.reserve(kQueueLength);
  }

 private:
  static constexpr size_t kQueueLength = 64;

  struct State {
    int x = TabletReport{}.x;
    int y = TabletReport{}.y;
    PointerButtons buttons = PointerButtons::kNone;
    bool only_moved = false;
  };

  void OnReport(const TabletReport& report) {
    ScopedTpl guard(uefi::Tpl::kNotify);
    const bool busy = mode_ == PointerMode::kBusy;
    const PointerButtons held = busy ? PointerButtons::kNone : HeldButton(report);
    Enqueue({report.x, report.y, held});
    if (busy || held != PointerButtons::kNone) return;
    // Setup looks for changes, so every notch is followed by a rest.
    for (int notch = 0; notch < std::abs(report.wheel); ++notch) {
      Enqueue({report.x, report.y, report.wheel > 0 ? PointerButtons::kWheelUp : PointerButtons::kWheelDown});
      Enqueue({report.x, report.y, held});
    }
  }

  // Of a run of moves only the last counts. A full queue keeps at least the latest state.
  void Enqueue(State state) {
    state.only_moved = state.buttons == (queue_.empty() ? current_ : queue_.back()).buttons;
    if (queue_.size() == kQueueLength || (state.only_moved && !queue_.empty() && queue_.back().only_moved))
      queue_.pop_back();
    queue_.push_back(state);
  }

  Status OnPoll() {
    ScopedTpl guard(uefi::Tpl::kNotify);
    if (queue_.empty()) return Status::kNotReady;
    current_ = queue_.front();
    queue_.erase(queue_.begin());
    return Status::kSuccess;
  }

  // Keeps only where the pointer is.
  Status Forget() {
    ScopedTpl guard(uefi::Tpl::kNotify);
    if (!queue_.empty()) current_ = queue_.back();
    current_.buttons = PointerButtons::kNone;
    queue_.clear();
    return Status::kSuccess;
  }

  Status OnSetArea(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (right <= left || bottom <= top) return Status::kInvalidParameter;
    across_ = {left, right};
    down_ = {top, bottom};
    return Status::kSuccess;
  }

  Status OnGetPosition(int32_t* x, int32_t* y, int32_t* z) {
    *x = across_.PixelAt(current_.x);
    *y = down_.PixelAt(current_.y);
    if (z) *z = 0;
    return Status::kSuccess;
  }

  Status OnGetButtons(PointerButtons* buttons) {
    *buttons = current_.buttons;
    return Status::kSuccess;
  }

  Status OnInitialize(uint32_t /*what*/) { return tablet_.Start(); }

  Status OnStop() {
    tablet_.Stop();
    return Forget();
  }

  Status OnSetMode(PointerMode mode) {
    mode_ = mode;
    return mode == PointerMode::kBusy ? Forget() : Status::kSuccess;
  }

  bool OnIsActive() { return current_.buttons != PointerButtons::kNone; }

  static void EFIAPI OnEndOfPass(void* /*caller*/) {}

  struct Extent {
    int32_t start;
    int32_t end;

    int32_t PixelAt(int64_t position) const {
      return std::min<int64_t>(start + position * (end - start) / TabletReport::kRange, end - 1);
    }
  };

  UsbTablet tablet_{[this](const TabletReport& report) { OnReport(report); }};
  std::vector<State> queue_;
  State current_;
  PointerMode mode_ = PointerMode::kSetup;
  Extent across_{0, 1024};
  Extent down_{0, 768};
};

}  // namespace

Status InstallPointerDevice() {
  static PointerDevice device;
  Handle handle = nullptr;
  return InstallProtocol<PointerDeviceProtocol>(handle, &device);
}

}  // namespace foyer::board
