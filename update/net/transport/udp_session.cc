#include "update/net/transport/udp_session.h"

namespace foyer {
namespace {

constexpr std::chrono::seconds kWaitLimit{10};

}  // namespace

Status Udp4pack::OpenUdpSession(Handle adapter, const IpLink& link, const Ipv4Address& remote,
                                uint16_t port) {
  TRY(Logged(u"Open Udp Protocol Fail Status = %r\n", udp_.Open(adapter)));
  uefi::Udp4ConfigData config{.accept_broadcast = true,
                              .allow_duplicate_port = true,
                              .time_to_live = 64,
                              .station_address = link.address,
                              .subnet_mask = link.subnet_mask,
                              .remote_address = remote,
                              .remote_port = port};
  TRY(Logged(u"UDP Configure Fail\n", udp_->Configure(udp_.get(), &config)));
  TRY(Logged(u"Udp Add Route Fail, Status = %r\n", AddDefaultRoute(udp_, link)));

  // The stack has chosen our port.
  TRY(udp_->GetModeData(udp_.get(), &config, nullptr, nullptr, nullptr));
  DebugPrint(u"DNSptr->Udp4CfgData->StationPort=%d\n", config.station_port);
  session_ = {.source_address = link.address,
              .source_port = config.station_port,
              .destination_address = remote,
              .destination_port = port};
  return Status::kSuccess;
}

Status Udp4pack::UdpTransmit(ByteSpan datagram) {
  const auto size = static_cast<uint32_t>(datagram.size());
  uefi::Udp4TransmitData data{.session = &session_,
                              .data_length = size,
                              .fragment_count = 1,
                              .fragment = {size, const_cast<uint8_t*>(datagram.data())}};
  uefi::Udp4Token token{};
  token.transmitted = &data;
  return completion_.Run(udp_, &uefi::Udp4Protocol::Transmit, token, kWaitLimit);
}

Result<Bytes> Udp4pack::UDPReceive() {
  uefi::Udp4Token token{};
  TRY(completion_.Run(udp_, &uefi::Udp4Protocol::Receive, token, kWaitLimit));
  const uefi::Udp4ReceiveData& data = *token.received;
  Bytes datagram;
  if (data.fragment_count > 0) {
    const auto* first = static_cast<const uint8_t*>(data.first_fragment.buffer);
    datagram.assign(first, first + data.first_fragment.length);
  }
  IgnoreStatus(Boot().SignalEvent(data.recycle_event));
  return datagram;
}

}  // namespace foyer
