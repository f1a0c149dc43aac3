// A USB tablet like QEMU's, which the board's pointer driver reads.
#pragma once

#include "board/pointer/usb_tablet.h"
#include "toolkit/graphics/geometry.h"

namespace foyer::sim {

// Each action sends its reports at once. Setup takes one in with each pass of its loop.
class Tablet : public uefi::UsbIoProtocol {
 public:
  enum Button : uint8_t {
    kLeft = board::TabletReport::kLeft,
    kRight = board::TabletReport::kRight,
    kMiddle = board::TabletReport::kMiddle,
  };

  // Plugs it in.
  Tablet();
  Tablet(const Tablet&) = delete;
  Tablet& operator=(const Tablet&) = delete;

  void MoveTo(Point pixel);
  void Press(Button button = kLeft);
  void Release();
  void Click(Point pixel, Button button = kLeft);
  // Upwards, or downwards for a negative number.
  void TurnWheel(int notches);

  // Whether a driver is listening.
  bool in_use() const { return callback_ != nullptr; }

  Size screen{1024, 768};

 private:
  Status OnTransfer(uint8_t endpoint, bool start, size_t interval, size_t size, Callback callback,
                    void* context);
  void Send();

  board::TabletReport report_;
  Callback callback_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace foyer::sim
