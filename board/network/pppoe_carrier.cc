#include "board/network/pppoe_carrier.h"

#include <algorithm>
#include <list>

#include "board/network/pppoe_frames.h"
#include "platform/support/byte_reader.h"
#include "platform/support/event.h"
#include "platform/support/protocol.h"
#include "platform/uefi/simple_network.h"

namespace foyer::board {
namespace {

using uefi::MacAddress;
using uefi::SimpleNetworkProtocol;

// Replaces three functions of one adapter. Those end with the boot services, so nothing has to be undone.
class Carrier {
 public:
  Carrier(SimpleNetworkProtocol& adapter, const ZevoPppoeData& session)
      : adapter_(&adapter), original_(adapter), session_(session) {
    adapter.GetStatus = Hook<&Carrier::GetStatus>;
    adapter.Transmit = Hook<&Carrier::Transmit>;
    adapter.Receive = Hook<&Carrier::Receive>;
  }

  static std::list<Carrier>& All() {
    static std::list<Carrier> carriers;
    return carriers;
  }

  static Carrier* Of(const SimpleNetworkProtocol* adapter) {
    const auto found = std::ranges::find(All(), adapter, &Carrier::adapter_);
    return found == All().end() ? nullptr : &*found;
  }

 private:
  template <auto Method, class... Arguments>
  static Status EFIAPI Hook(SimpleNetworkProtocol* adapter, Arguments... arguments) {
    const ScopedTpl no_notifications(uefi::Tpl::kCallback);
    return (Of(adapter)->*Method)(arguments...);
  }

  bool InSession() const {
    return session_.active && session_.ClientAddress == adapter_->mode->current_address.ethernet;
  }

  Status Transmit(size_t header_size, size_t size, void* buffer, const MacAddress* source,
                  const MacAddress* destination, const uint16_t* protocol) {
    const ByteSpan frame(static_cast<const uint8_t*>(buffer), buffer ? size : 0);
    const Result<EthernetHeader> header = ReadAt<EthernetHeader>(frame);
    const uint16_t type = header_size != 0 && protocol ? *protocol : uint16_t{header.value_or({}).type};
    if (!InSession() || !header || (type != kIpv4EtherType && type != kArpEtherType)) {
      return original_.Transmit(adapter_, header_size, size, buffer, source, destination, protocol);
    }

    const ByteSpan packet = frame.subspan(sizeof(EthernetHeader));
    if (type == kIpv4EtherType) {
      TRY(SendOwnFrame(TRY(Encapsulate(session_, packet))));
    } else if (Result<Bytes> reply = AnswerArp(session_, packet)) {
      arp_replies_.push_back(*std::move(reply));
    }
    finished_buffers_.push_back(buffer);
    return Status::kSuccess;
  }

  Status SendOwnFrame(Bytes frame) {
    TRY(original_.Transmit(adapter_, 0, frame.size(), frame.data(), nullptr, nullptr, nullptr));
    frames_in_flight_.push_back(std::move(frame));
    return Status::kSuccess;
  }

  // The stack must get back exactly the buffers that it gave, and none of ours.
  Status GetStatus(uint32_t* interrupts, void** sent_buffer) {
    TRY(original_.GetStatus(adapter_, interrupts, sent_buffer));
    if (!sent_buffer) return Status::kSuccess;
    while (frames_in_flight_.remove_if([&](const Bytes& frame) { return frame.data() == *sent_buffer; })) {
      *sent_buffer = nullptr;
      TRY(original_.GetStatus(adapter_, nullptr, sent_buffer));
    }
    if (!*sent_buffer && !finished_buffers_.empty()) {
      *sent_buffer = finished_buffers_.front();
      finished_buffers_.pop_front();
    }
    return Status::kSuccess;
  }

  Status Receive(size_t* header_size, size_t* size, void* buffer, MacAddress* source, MacAddress* destination,
                 uint16_t* protocol) {
    if (!size || !buffer) return Status::kInvalidParameter;
    const MutableByteSpan room(static_cast<uint8_t*>(buffer), *size);
    Bytes frame;
    if (arp_replies_.empty()) {
      TRY(original_.Receive(adapter_, header_size, size, buffer, source, destination, protocol));
      if (InSession()) frame = Decapsulate(session_, room.first(*size)).value_or({});
      if (frame.empty()) return Status::kSuccess;
    } else {
      *size = arp_replies_.front().size();
      if (*size > room.size()) return Status::kBufferTooSmall;
      frame = std::move(arp_replies_.front());
      arp_replies_.pop_front();
    }

    std::ranges::copy(frame, room.begin());
    *size = frame.size();
    const EthernetHeader header = *ReadAt<EthernetHeader>(frame);
    if (header_size) *header_size = sizeof header;
    if (source) *source = {header.source};
    if (destination) *destination = {header.destination};
    if (protocol) *protocol = header.type;
    return Status::kSuccess;
  }

  SimpleNetworkProtocol* const adapter_;
  const SimpleNetworkProtocol original_;
  const ZevoPppoeData& session_;
  std::list<Bytes> frames_in_flight_;
  std::list<void*> finished_buffers_;
  std::list<Bytes> arp_replies_;
};

}  // namespace

void CarryIpv4InPppoe(const ZevoPppoeData& session) {
  for (const Handle handle : LocateHandles(SimpleNetworkProtocol::kGuid)) {
    auto* adapter = HandleProtocol<SimpleNetworkProtocol>(handle);
    if (!Carrier::Of(adapter)) Carrier::All().emplace_back(*adapter, session);
  }
}

}  // namespace foyer::board
