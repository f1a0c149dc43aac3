/*
 * Simulates a network adapter whose peer is a set of callbacks in the test. Add installs a service
 * binding for each protocol on the adapter's handle; a binding creates and destroys the children
 * through which a client talks. A child answers a request at once by filling its token and
 * signalling the token's event, or holds it in `waiting_` until data, a timer or an abort
 * completes it. Requests go out to `on_datagram`, `on_request` and `on_frame`, and what the client
 * did is counted in the adapter. Frames come in through Deliver and are queued for the managed
 * network children.
 */
#include "tests/sim/network_adapter.h"

#include <algorithm>
#include <deque>
#include <list>

#include "platform/support/byte_reader.h"
#include "platform/support/event.h"
#include "platform/support/protocol.h"
#include "platform/uefi/dhcp4.h"
#include "platform/uefi/managed_network.h"
#include "platform/uefi/tcp4.h"
#include "platform/uefi/udp4.h"
#include "tests/sim/faults.h"
#include "tests/sim/scheduler.h"

namespace foyer::sim {

// Holds at most one request that waits for the peer.
class NetworkAdapter::Instance {
 public:
  // The adapter keeps a bare pointer to each living instance for Deliver, and the destructor takes
  // it out again.
  explicit Instance(NetworkAdapter& adapter) : adapter_(adapter) { adapter.instances.push_back(this); }
  virtual ~Instance() { std::erase(adapter_.instances, this); }

  virtual void OnFrame(const Bytes&) {}

 protected:
  static Status Complete(uefi::CompletionToken* token, Status status = Status::kSuccess) {
    // Set before the signal, as the event's notification may run within SignalEvent and read it.
    token->status = status;
    return Boot().SignalEvent(token->event);
  }

  // Success here means that the request is accepted; its outcome comes later through the token.
  Status Hold(uefi::CompletionToken* token) {
    if (std::exchange(waiting_, token)) Violation("a second request waits on one network instance");
    return Status::kSuccess;
  }

  Status Abort() {
    // `waiting_` is cleared before the token completes, so a notification that makes a new request
    // finds the place free.
    return waiting_ ? Complete(std::exchange(waiting_, nullptr), Status::kAborted) : Status::kSuccess;
  }

  NetworkAdapter& adapter_;
  uefi::CompletionToken* waiting_ = nullptr;
};

namespace {

using Instance = NetworkAdapter::Instance;

struct Dhcp : uefi::Dhcp4Protocol, Instance {
  explicit Dhcp(NetworkAdapter& adapter)
      : Dhcp4Protocol{.GetModeData = Thunk<&Dhcp::OnGetModeData>::Call,
                      .Configure = Thunk<&Dhcp::OnConfigure>::Call,
                      .Start = Thunk<&Dhcp::OnStart>::Call,
                      .Stop = Thunk<&Dhcp::OnStop>::Call},
        Instance(adapter) {}

  Status OnGetModeData(uefi::Dhcp4ModeData* data) {
    *data = mode;
    return Status::kSuccess;
  }

  Status OnConfigure(const uefi::Dhcp4ConfigData*) {
    // The settings are not looked at. A client that has started must stop before it can configure
    // again.
    return mode.state == uefi::Dhcp4State::kStopped ? Status::kSuccess : Status::kAccessDenied;
  }

  Status OnStart(uefi::Event done) {
    mode.state = uefi::Dhcp4State::kSelecting;
    // Without a lease the state stays at kSelecting and the event is not signalled, so the client
    // has to give up by its own clock.
    if (!adapter_.lease) return Status::kSuccess;
    mode = {.state = uefi::Dhcp4State::kBound,
            .client_address = adapter_.lease->address,
            .router_address = adapter_.lease->gateway,
            .subnet_mask = adapter_.lease->subnet_mask};
    return Boot().SignalEvent(done);
  }

  Status OnStop() {
    mode = {};
    return Status::kSuccess;
  }

  uefi::Dhcp4ModeData mode{};
};

struct Udp : uefi::Udp4Protocol, Instance {
  explicit Udp(NetworkAdapter& adapter)
      : Udp4Protocol{.GetModeData = Thunk<&Udp::OnGetModeData>::Call,
                     .Configure = Thunk<&Udp::OnConfigure>::Call,
                     .Routes = [](Self*, bool, const Ipv4Address*, const Ipv4Address*, const Ipv4Address*)
                                   EFIAPI { return Status::kSuccess; },
                     .Transmit = Thunk<&Udp::OnTransmit>::Call,
                     .Receive = Thunk<&Udp::OnReceive>::Call,
                     .Cancel = Thunk<&Udp::OnCancel>::Call,
                     .Poll = [](Self*) EFIAPI { return Status::kNotReady; }},
        Instance(adapter) {}

  Status OnGetModeData(uefi::Udp4ConfigData*, void*, void*, void*) { return Status::kSuccess; }
  // A held request is aborted by a new configuration as well as by a null one.
  Status OnConfigure(const uefi::Udp4ConfigData*) { return Abort(); }
  Status OnCancel(uefi::Udp4Token*) { return Abort(); }

  Status OnTransmit(uefi::Udp4Token* token) {
    const uefi::Udp4TransmitData& data = *token->transmitted;
    const ByteSpan datagram(static_cast<const uint8_t*>(data.fragment.buffer), data.fragment.length);
    // The answer, if there is one, is kept for the next OnReceive; a request that is already held
    // stays held. An empty result also clears an older answer.
    if (adapter_.on_datagram) reply = adapter_.on_datagram(data.session->destination_address, datagram);
    return Complete(token);
  }

  Status OnReceive(uefi::Udp4Token* token) {
    if (!reply) return Hold(token);
    const auto size = static_cast<uint32_t>(reply->size());
    // The client reads straight from `reply`, which therefore stays until the client signals the
    // recycle event. Until then a further OnReceive gives the same datagram again.
    received = {.recycle_event = recycle.get(),
                .data_length = size,
                .fragment_count = 1,
                .first_fragment = {size, reply->data()}};
    token->received = &received;
    return Complete(token);
  }

  std::optional<Bytes> reply;
  uefi::Udp4ReceiveData received;
  Event recycle = *Event::OnSignal([this] { reply.reset(); }, uefi::Tpl::kNotify);
};

// One connection to a server that answers each request with a whole reply, dealt out in segments.
// `position` is how far the client has read, and `arrived` moves up to it when the timer brings
// the next segment. The end of a connection is counted at most once, as closed, aborted or
// dropped, and not at all when the server reset it first.
struct Tcp : uefi::Tcp4Protocol, Instance {
  using Then = NetworkAdapter::TcpReply::Then;

  explicit Tcp(NetworkAdapter& adapter)
      : Tcp4Protocol{.GetModeData = Thunk<&Tcp::OnGetModeData>::Call,
                     .Configure = Thunk<&Tcp::OnConfigure>::Call,
                     .Routes = Thunk<&Tcp::OnRoutes>::Call,
                     .Connect = Thunk<&Tcp::OnConnect>::Call,
                     .Transmit = Thunk<&Tcp::OnTransmit>::Call,
                     .Receive = Thunk<&Tcp::OnReceive>::Call,
                     .Close = Thunk<&Tcp::OnClose>::Call,
                     .Cancel = [](Self*, uefi::CompletionToken*) EFIAPI { return Status::kUnsupported; },
                     .Poll = [](Self*) EFIAPI { return Status::kNotReady; }},
        Instance(adapter) {}
  // A child destroyed with its connection open counts as dropped.
  ~Tcp() override { Drop(); }

  Status OnConfigure(const uefi::Tcp4ConfigData* config) {
    if (!config) {
      Drop();
      return Abort();
    }
    adapter_.tcp_link = {config->access_point.station_address, config->access_point.subnet_mask};
    adapter_.tcp_server = config->access_point.remote_address;
    return Status::kSuccess;
  }

  Status OnRoutes(bool, const Ipv4Address*, const Ipv4Address*, const Ipv4Address* gateway) {
    adapter_.tcp_link.gateway = *gateway;
    return Status::kSuccess;
  }

  Status OnConnect(uefi::CompletionToken* token) {
    ++adapter_.tcp_connections;
    // Without a server the connection attempt hangs until it is aborted. `connected` stays false,
    // so it does not count as dropped.
    if (!adapter_.on_request) return Hold(token);
    connected = true;
    return Complete(token);
  }

  Status OnClose(uefi::Tcp4CloseToken* token) {
    // The exchange is what keeps Drop from counting the same connection again.
    if (std::exchange(connected, false) && !ServerHasReset())
      ++(token->abort_on_close ? adapter_.tcp_aborted : adapter_.tcp_closed);
    return Complete(token);
  }

  void Drop() {
    if (std::exchange(connected, false) && !ServerHasReset()) ++adapter_.tcp_dropped;
  }

  bool ServerHasReset() const {
    // A reply that ends in a reset does so only once the client has read all its bytes.
    return reset || (position == reply.bytes.size() && reply.then == Then::kReset);
  }

  // The server takes no further request on this connection.
  bool ServerHasEnded() const {
    if (reply.then != Then::kStay) return true;
    // A server that announces the close in its header ends the connection when the reply is read
    // to its end. The header must have just this spelling.
    return position == reply.bytes.size() && reply.bytes.contains("\r\nConnection: close\r\n");
  }

  Status OnGetModeData(uefi::Tcp4State* state, uefi::Tcp4ConfigData*, void*, void*, void*) {
    using enum uefi::Tcp4State;
    // The server's close shows in the state only after the last byte is read; before that the
    // connection still counts as established.
    const bool read = position == reply.bytes.size();
    if (!state) return Status::kSuccess;
    *state = ServerHasReset() ? kClosed : read && reply.then == Then::kClose ? kCloseWait : kEstablished;
    return Status::kSuccess;
  }

  Status OnTransmit(uefi::Tcp4IoToken* token) {
    const uefi::Fragment& request = token->transmitted->fragment;
    // The server's stack answers with a reset.
    if (ServerHasEnded()) {
      ++adapter_.tcp_requests_reset;
      // The transmission itself still completes with success; the client learns of the reset from
      // its next receive or from the state.
      reset = true;
    } else {
      reply = adapter_.on_request({static_cast<const char*>(request.buffer), request.length});
      // A new reply replaces what was left of the old one, so both marks go back to its start.
      position = arrived = 0;
    }
    return Complete(token);
  }

  Status OnReceive(uefi::Tcp4IoToken* token) {
    if (reset) return Complete(token, Status::kConnectionReset);
    if (position == reply.bytes.size()) {
      if (reply.then == Then::kStay) return Hold(token);
      // The two ends are told in different ways: a close is the return value of the call and the
      // event stays quiet, while a reset comes through the token.
      return reply.then == Then::kClose ? Status::kConnectionFin : Complete(token, Status::kConnectionReset);
    }
    if (SegmentIsDue()) {
      Idle(std::chrono::milliseconds(5));
      return Fill(token);
    }
    // Held before the timer is set, so that OnSegmentArrived finds the request to fill.
    TRY(Hold(token));
    return next_segment.SetRelative(reply.segment_gap);
  }

  // With a gap and segments that end at 100 and 250, a read at 0 is due, since `arrived` is 0 too.
  // One at 40 is within a segment and also due. One at 100 must wait until the timer sets
  // `arrived` to 100. The search needs `segment_ends` in rising order.
  bool SegmentIsDue() const {
    return reply.segment_gap == Duration{} || position == arrived ||
           !std::ranges::binary_search(reply.segment_ends, position);
  }

  void OnSegmentArrived() {
    arrived = position;
    // The request may have been aborted since the timer was set. `arrived` has moved all the same,
    // so the next receive need not wait again.
    if (waiting_) IgnoreStatus(Fill(static_cast<uefi::Tcp4IoToken*>(std::exchange(waiting_, nullptr))));
  }

  Status Fill(uefi::Tcp4IoToken* token) {
    uefi::Tcp4ReceiveData& data = *token->received;
    // The first end beyond `position`: with 250 bytes and one end at 100, a read at 40 gets at
    // most 60 bytes, and one at 100 up to 150.
    const auto segment_end = std::ranges::upper_bound(reply.segment_ends, position);
    const size_t segment_left =
        segment_end == reply.segment_ends.end() ? reply.bytes.size() - position : *segment_end - position;
    data.data_length = reply.bytes.copy(static_cast<char*>(data.fragment.buffer),
                                        std::min<size_t>(data.fragment.length, segment_left), position);
    // The fragment's length is overwritten with the count too, so the client must set it to its
    // buffer's size again before it reuses the token.
    position += data.fragment.length = data.data_length;
    return Complete(token);
  }

  NetworkAdapter::TcpReply reply;
  size_t position = 0;
  size_t arrived = 0;  // Where the segment that has last arrived begins.
  Event next_segment = *Event::OnSignal([this] { OnSegmentArrived(); });
  bool reset = false;      // By the server, for a request on a connection that it had ended.
  bool connected = false;  // And not yet ended by our side.
};

// Frames are queued as they come and handed over one to a poll, by the client's own calls or by
// the timer every 10 ms. OnReceive only holds the request, even when frames are queued.
struct Mnp : uefi::ManagedNetworkProtocol, Instance {
  explicit Mnp(NetworkAdapter& adapter)
      : ManagedNetworkProtocol{.GetModeData = Thunk<&Mnp::OnGetModeData>::Call,
                               .Configure = Thunk<&Mnp::OnConfigure>::Call,
                               .Transmit = Thunk<&Mnp::OnTransmit>::Call,
                               .Receive = Thunk<&Mnp::OnReceive>::Call,
                               .Cancel = Thunk<&Mnp::OnCancel>::Call,
                               .Poll = Thunk<&Mnp::OnPoll>::Call},
        Instance(adapter) {
    IgnoreStatus(background_poll.SetPeriodic(std::chrono::milliseconds(10)));
  }

  Status OnGetModeData(uefi::MnpConfigData*, uefi::SimpleNetworkMode* mode) {
    *mode = {.media_header_size = sizeof(EthernetHeader), .current_address = {NetworkAdapter::kAddress}};
    return Status::kSuccess;
  }

  Status OnConfigure(const uefi::MnpConfigData* config) {
    if (!config) return Abort();
    // A filter of 0 lets frames of every type through.
    filter = config->protocol_type_filter;
    return Status::kSuccess;
  }

  Status OnTransmit(uefi::MnpToken* token) {
    const uefi::Fragment& frame = token->transmitted->fragment;
    if (adapter_.on_frame) adapter_.on_frame({static_cast<const uint8_t*>(frame.buffer), frame.length});
    return Complete(token);
  }

  Status OnReceive(uefi::MnpToken* token) { return Hold(token); }
  Status OnCancel(uefi::MnpToken*) { return Abort(); }
  void OnFrame(const Bytes& frame) override { queue.push_back(frame); }

  Status OnPoll() {
    // Both the client and the timer's notification come here. The raised level keeps notifications
    // at kCallback out until the frame is handed over.
    const ScopedTpl no_notifications(uefi::Tpl::kCallback);
    // A frame stays queued while no request waits for it.
    if (!waiting_ || queue.empty()) return Status::kNotReady;
    // Replaces the last frame, so pointers into that one are no longer valid from here on.
    current = std::move(queue.front());
    queue.pop_front();
    const Result<EthernetHeader> header = ReadAt<EthernetHeader>(current);
    // A frame that is too short or of another type is dropped, and the request goes on waiting;
    // the next frame is looked at in the next poll.
    if (!header || (filter != 0 && header->type != filter)) return Status::kNotReady;
    received = {.recycle_event = recycle.get(),
                .header_length = sizeof *header,
                .data_length = static_cast<uint32_t>(current.size() - sizeof *header),
                .media_header = current.data(),
                .packet_data = current.data() + sizeof *header};
    static_cast<uefi::MnpToken*>(waiting_)->received = &received;
    // `received` is complete by now, and `waiting_` is cleared before the signal, so that the
    // notification can ask for the next frame.
    return Complete(std::exchange(waiting_, nullptr));
  }

  uint16_t filter = 0;
  std::deque<Bytes> queue;
  Bytes current;
  uefi::MnpReceiveData received;
  Event recycle = *Event::OnSignal([this] { current = Bytes(); }, uefi::Tpl::kNotify);
  // Members are destroyed in reverse order, so the timer, declared last, goes before the queue and
  // the buffers that its notification uses.
  Event background_poll = *Event::OnSignal([this] { IgnoreStatus(OnPoll()); });
};

// Connects a child type with the firmware's way of making children. Create and destroy are the
// only owners of a child: the first makes it with new, the second deletes it.
template <class Child>
struct Binding : uefi::ServiceBindingProtocol {
  using Protocol = typename Child::Self;

  static void Install(NetworkAdapter& adapter) {
    // A list, because the firmware keeps the address of each binding, which must not move when
    // another adapter is added.
    static std::list<Binding> bindings;
    ServiceBindingProtocol& binding = bindings.emplace_back(
        ServiceBindingProtocol{Thunk<&Binding::OnCreate>::Call, Thunk<&Binding::OnDestroy>::Call}, adapter);
    IgnoreStatus(InstallProtocol(adapter.handle, Child::kServiceBindingGuid, &binding));
  }

  Status OnCreate(Handle* child) { return InstallProtocol<Protocol>(*child, new Child(adapter)); }

  Status OnDestroy(Handle child) {
    Protocol* protocol = HandleProtocol<Protocol>(child);
    // Goes first, and leaves on failure, so that a child whose protocol is still installed is not
    // deleted.
    TRY(UninstallProtocol<Protocol>(child, protocol));
    // Deleted as the whole child, not as the bare protocol table, so that its destructors run:
    // they take it off the adapter's list and, for Tcp, count a dropped connection.
    delete static_cast<Child*>(protocol);
    return Status::kSuccess;
  }

  NetworkAdapter& adapter;
};

}  // namespace

NetworkAdapter& NetworkAdapter::Add() {
  // The adapters last as long as the program, and a list keeps them in place, since bindings and
  // children hold references to them.
  static std::list<NetworkAdapter> adapters;
  NetworkAdapter& adapter = adapters.emplace_back();
  Binding<Mnp>::Install(adapter);
  Binding<Dhcp>::Install(adapter);
  Binding<Udp>::Install(adapter);
  Binding<Tcp>::Install(adapter);
  // Shows only that the service is there: with a null interface there is nothing to call.
  IgnoreStatus(InstallProtocol(adapter.handle, uefi::kIp4ServiceBindingGuid, nullptr));
  return adapter;
}

void NetworkAdapter::Deliver(const Bytes& frame) {
  // OnFrame must not create or destroy children, which would change the list during the walk.
  // Mnp's only queues the frame, so no client code runs in here.
  for (Instance* instance : instances) instance->OnFrame(frame);
}

}  // namespace foyer::sim
