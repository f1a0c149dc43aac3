#include "update/net/transport/tcp_session.h"

#include <tuple>

namespace foyer {
namespace {

using uefi::Tcp4Protocol;

// A reset goes out at once and needs no answer.
constexpr std::chrono::seconds kResetLimit{1};

constexpr uefi::Tcp4Option kOptions{.receive_buffer_size = 0xFFFF,
                                    .send_buffer_size = 0xFFFF,
                                    .max_syn_backlog = 5,
                                    .connection_timeout = 15,
                                    .data_retries = 12,
                                    .fin_timeout = 2,
                                    .time_wait_timeout = 1,
                                    .keep_alive_probes = 6,
                                    .keep_alive_time = 7200,
                                    .keep_alive_interval = 30,
                                    .enable_nagle = true};

}  // namespace

template <class Function, class Token, class Limit>
Status Tcp4pack::Run(Function Tcp4Protocol::* start, Token& token, Limit&& limit) {
  return completion_.Run(tcp_, start, token, limit, [this] { SendReset(); });
}

Status Tcp4pack::OpenTcpSession(Handle adapter, const IpLink& link, const Ipv4Address& remote,
                                uint16_t port) {
  AbortTcpSession();
  TRY(Logged(u"Open Tcp Protocol Fail\n", tcp_.Open(adapter)));
  const Status status = Connect(link, remote, port);
  if (Failed(status)) AbortTcpSession();
  return status;
}

Status Tcp4pack::Connect(const IpLink& link, const Ipv4Address& remote, uint16_t port) {
  LogAddress(u"RemoteAddr = %d.%d.%d.%d \n", remote);
  const uefi::Tcp4ConfigData config{.time_to_live = 128,
                                    .access_point = {.station_address = link.address,
                                                     .subnet_mask = link.subnet_mask,
                                                     .remote_address = remote,
                                                     .remote_port = port,
                                                     .active = true},
                                    .options = &kOptions};
  TRY(Logged(u"TCP Configure Fail\n", tcp_->Configure(tcp_.get(), &config)));
  TRY(Logged(u"TCP Add Route Fail, Status = %r\n", AddDefaultRoute(tcp_, link)));
  uefi::CompletionToken token{};
  return Logged(u"Connect to Flag Fail=%r\n", Run(&Tcp4Protocol::Connect, token, kWaitLimit));
}

Status Tcp4pack::CloseTcpSession() {
  uefi::Tcp4CloseToken token{};
  const Status status = Run(&Tcp4Protocol::Close, token, kWaitLimit);
  tcp_.Close();
  return status;
}

void Tcp4pack::AbortTcpSession() {
  if (!tcp_) return;
  SendReset();
  tcp_.Close();
}

void Tcp4pack::SendReset() {
  uefi::Tcp4CloseToken token{};
  token.abort_on_close = true;
  IgnoreStatus(Logged(u"TCP Abort Fail = %r\n", reset_.Run(tcp_, &Tcp4Protocol::Close, token, kResetLimit)));
}

bool Tcp4pack::CanCarryRequest() {
  if (!tcp_) return false;
  // Takes in what has arrived, a FIN among it. Nothing waits for it.
  std::ignore = tcp_->Poll(tcp_.get());
  uefi::Tcp4State state = uefi::Tcp4State::kEstablished;
  const Status read = tcp_->GetModeData(tcp_.get(), &state, nullptr, nullptr, nullptr, nullptr);
  return Failed(read) || state == uefi::Tcp4State::kEstablished;
}

Status Tcp4pack::Transmit(ByteSpan bytes) {
  const auto size = static_cast<uint32_t>(bytes.size());
  uefi::Tcp4TransmitData data{.push = true,
                              .data_length = size,
                              .fragment_count = 1,
                              .fragment = {size, const_cast<uint8_t*>(bytes.data())}};
  uefi::Tcp4IoToken token{};
  token.transmitted = &data;
  return Run(&Tcp4Protocol::Transmit, token, kWaitLimit);
}

Result<ByteSpan> Tcp4pack::Receive(MutableByteSpan buffer, Deadline& deadline) {
  const auto size = static_cast<uint32_t>(buffer.size());
  uefi::Tcp4ReceiveData data{.data_length = size, .fragment_count = 1, .fragment = {size, buffer.data()}};
  uefi::Tcp4IoToken token{};
  token.received = &data;
  TRY(Run(&Tcp4Protocol::Receive, token, deadline));
  if (data.data_length == 0 || data.data_length > size) return Status::kDeviceError;
  return ByteSpan(buffer.first(data.data_length));
}

}  // namespace foyer
