#include "update/net/transport/frame_port.h"

#include "platform/support/wipe.h"
#include "update/net/transport/net_log.h"

namespace foyer {

FramePort::Transmission::~Transmission() { Wipe(frame); }

FramePort::~FramePort() {
  const ScopedTpl no_notifications(uefi::Tpl::kCallback);
  handler_ = nullptr;
  if (receive_token_.status == Status::kSuccess && receive_token_.received) {
    IgnoreStatus(Boot().SignalEvent(receive_token_.received->recycle_event));
  }
  mnp_.Close();
  received_.Close();
}

Status FramePort::Open(Handle adapter, uint16_t ether_type) {
  TRY(Logged(u"Open Mnp Protocol Fail= %r\n", mnp_.Open(adapter)));
  TRY(Logged(u"Include Mnp Configuration Table Fail = %r\n", SetFilter(ether_type)));
  uefi::SimpleNetworkMode mode;
  TRY(Logged(u"Get Underlayer Mode(SnpMode) Fail = %r\n", mnp_->GetModeData(mnp_.get(), nullptr, &mode)));
  own_address_ = mode.current_address.ethernet;
  return mode.media_header_size == sizeof(EthernetHeader) ? Status::kSuccess : Status::kUnsupported;
}

Status FramePort::SetFilter(uint16_t ether_type) {
  const uefi::MnpConfigData config{.protocol_type_filter = ether_type,
                                   .enable_unicast_receive = true,
                                   .enable_broadcast_receive = true,
                                   .flush_queues_on_reset = true};
  return mnp_->Configure(mnp_.get(), &config);
}

Status FramePort::StartReceiving(FrameHandler handler) {
  if (received_) return Status::kAlreadyStarted;
  handler_ = std::move(handler);
  received_ = TRY(Event::OnSignal([this] { OnReceived(); }));
  return ArmReceive();
}

Status FramePort::ArmReceive() {
  receive_token_ = {{.event = received_.get(), .status = Status::kNotReady}, {}};
  return mnp_->Receive(mnp_.get(), &receive_token_);
}

void FramePort::OnReceived() {
  if (!handler_) return;
  const uefi::MnpReceiveData* data = receive_token_.received;
  if (Failed(receive_token_.status) || !data)
    return DebugPrint(u"Mnp error, Status=%r.\n", receive_token_.status);

  Bytes frame(data->media_header, data->media_header + data->header_length);
  frame.insert(frame.end(), data->packet_data, data->packet_data + data->data_length);
  IgnoreStatus(Boot().SignalEvent(data->recycle_event));
  handler_(frame);
  IgnoreStatus(ArmReceive());
}

Status FramePort::Send(Bytes frame) {
  transmissions_.remove_if([](const Transmission& earlier) { return earlier.completion.done(); });
  Transmission& transmission = transmissions_.emplace_back();
  transmission.frame = std::move(frame);
  const Status status = Logged(u"Mnp Transmit Fail\n", Transmit(transmission));
  if (Failed(status)) transmissions_.pop_back();
  return status;
}

Status FramePort::Transmit(Transmission& transmission) {
  const auto size = static_cast<uint32_t>(transmission.frame.size());
  transmission.data = {.data_length = size - uint32_t{sizeof(EthernetHeader)},
                       .header_length = sizeof(EthernetHeader),
                       .fragment_count = 1,
                       .fragment = {size, transmission.frame.data()}};
  TRY(transmission.completion.Arm(transmission.token));
  transmission.token.transmitted = &transmission.data;
  return mnp_->Transmit(mnp_.get(), &transmission.token);
}

}  // namespace foyer
