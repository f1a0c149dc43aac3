// QEMU's usb-tablet, read through USB I/O.
#pragma once

#include <functional>

#include "platform/support/services.h"
#include "platform/uefi/usb_io.h"

namespace foyer::board {

struct [[gnu::packed]] TabletReport {
  static constexpr uint8_t kLeft = 1;
  static constexpr uint8_t kRight = 2;
  static constexpr uint8_t kMiddle = 4;
  static constexpr int kRange = 0x8000;  // Of x and y.

  uint8_t buttons = 0;
  uint16_t x = kRange / 2;
  uint16_t y = kRange / 2;
  int8_t wheel = 0;  // Notches upwards.
};
static_assert(sizeof(TabletReport) == 6);

class UsbTablet {
 public:
  static constexpr uint16_t kVendor = 0x0627;

  // `on_report` runs in a notify function.
  explicit UsbTablet(std::function<void(const TabletReport&)> on_report) : on_report_(std::move(on_report)) {}

  // Listens to the first tablet that is plugged in.
  Status Start();
  void Stop();

 private:
  static Status EFIAPI OnTransfer(void* data, size_t size, void* context, uint32_t errors);
  Status StartOn(Handle device);

  std::function<void(const TabletReport&)> on_report_;
  Handle device_ = nullptr;
  uint8_t endpoint_ = 0;
};

}  // namespace foyer::board
