/*
 * Simulates a USB tablet that reports through a callback. The descriptor functions present a
 * device with one interrupt endpoint. A driver starts a transfer on it, which stores the callback,
 * and from then on each action by the test updates report_ and sends it whole. Actions before that
 * still change the report but reach nobody.
 */
#include "tests/sim/tablet.h"

#include "platform/support/event.h"
#include "platform/support/protocol.h"

namespace foyer::sim {
namespace {

constexpr uint8_t kEndpoint = 0x81;

Status EFIAPI DescribeDevice(uefi::UsbIoProtocol*, uefi::UsbDeviceDescriptor* device) {
  *device = {.vendor = board::UsbTablet::kVendor, .product = 1};
  return Status::kSuccess;
}

Status EFIAPI DescribeInterface(uefi::UsbIoProtocol*, uefi::UsbInterfaceDescriptor* interface) {
  *interface = {.endpoint_count = 1, .interface_class = interface->kHumanInterfaceClass};
  return Status::kSuccess;
}

Status EFIAPI DescribeEndpoint(uefi::UsbIoProtocol*, uint8_t index, uefi::UsbEndpointDescriptor* endpoint) {
  *endpoint = {.address = kEndpoint, .max_packet_size = 8, .interval = 4};
  // Agrees with the endpoint count of 1 above.
  return index == 0 ? Status::kSuccess : Status::kNotFound;
}

// The middle of the pixel.
uint16_t ToTabletUnits(int pixel, int pixels) {
  // Pixel 1 of 4 gives 3/8 of the range, rounded down.
  return (2 * pixel + 1) * board::TabletReport::kRange / (2 * pixels);
}

}  // namespace

Tablet::Tablet()
    : UsbIoProtocol{.AsyncInterruptTransfer = Thunk<&Tablet::OnTransfer>::Call,
                    .GetDeviceDescriptor = DescribeDevice,
                    .GetInterfaceDescriptor = DescribeInterface,
                    .GetEndpointDescriptor = DescribeEndpoint} {
  Handle handle = nullptr;
  IgnoreStatus(InstallProtocol<UsbIoProtocol>(handle, this));
}

Status Tablet::OnTransfer(uint8_t endpoint, bool start, size_t, size_t, Callback callback, void* context) {
  // Starting twice and stopping an idle transfer are both refused.
  if (endpoint != kEndpoint || start == in_use()) return Status::kInvalidParameter;
  callback_ = start ? callback : nullptr;
  context_ = context;
  return Status::kSuccess;
}

void Tablet::Send() {
  if (!in_use()) return;
  ScopedTpl notify_function(uefi::Tpl::kCallback);
  IgnoreStatus(callback_(&report_, sizeof report_, context_, 0));
}

void Tablet::MoveTo(Point pixel) {
  report_.x = ToTabletUnits(pixel.x, screen.width);
  report_.y = ToTabletUnits(pixel.y, screen.height);
  Send();
}

void Tablet::Press(Button button) {
  report_.buttons = button;
  Send();
}

void Tablet::Release() {
  report_.buttons = 0;
  Send();
}

void Tablet::Click(Point pixel, Button button) {
  MoveTo(pixel);
  Press(button);
  Release();
}

void Tablet::TurnWheel(int notches) {
  // The report outlives the call, so the wheel is zeroed after sending; otherwise the next move or
  // click would scroll again.
  report_.wheel = notches;
  Send();
  report_.wheel = 0;
}

}  // namespace foyer::sim
