#include "board/pointer/usb_tablet.h"

#include "platform/support/byte_reader.h"
#include "platform/support/protocol.h"

namespace foyer::board {

Status UsbTablet::Start() {
  Stop();
  for (Handle device : LocateHandles(uefi::UsbIoProtocol::kGuid)) {
    if (Succeeded(StartOn(device))) return Status::kSuccess;
  }
  return Status::kNotFound;
}

Status UsbTablet::StartOn(Handle device) {
  auto* usb = HandleProtocol<uefi::UsbIoProtocol>(device);
  uefi::UsbDeviceDescriptor maker;
  uefi::UsbInterfaceDescriptor interface;
  TRY(usb->GetDeviceDescriptor(usb, &maker));
  TRY(usb->GetInterfaceDescriptor(usb, &interface));
  // The same vendor's keyboard and mouse are boot devices, which have a subclass.
  if (maker.vendor != kVendor || interface.interface_class != interface.kHumanInterfaceClass ||
      interface.subclass)
    return Status::kUnsupported;

  uefi::UsbEndpointDescriptor endpoint;
  TRY(usb->GetEndpointDescriptor(usb, 0, &endpoint));
  TRY(usb->AsyncInterruptTransfer(usb, endpoint.address, true, endpoint.interval, sizeof(TabletReport),
                                  OnTransfer, this));
  device_ = device;
  endpoint_ = endpoint.address;
  return Status::kSuccess;
}

void UsbTablet::Stop() {
  // It may have been unplugged meanwhile.
  if (auto* usb = HandleProtocol<uefi::UsbIoProtocol>(std::exchange(device_, nullptr)))
    IgnoreStatus(usb->AsyncInterruptTransfer(usb, endpoint_, false, 0, 0, nullptr, nullptr));
}

Status UsbTablet::OnTransfer(void* data, size_t size, void* context, uint32_t errors) {
  if (errors || !data) return Status::kDeviceError;
  static_cast<UsbTablet*>(context)->on_report_(
      TRY(ReadAt<TabletReport>({static_cast<uint8_t*>(data), size})));
  return Status::kSuccess;
}

}  // namespace foyer::board
