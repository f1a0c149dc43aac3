// Whole Ethernet frames to and from one adapter.
#pragma once

#include <functional>
#include <list>

#include "platform/support/bytes.h"
#include "platform/support/ethernet_format.h"
#include "platform/uefi/managed_network.h"
#include "update/net/transport/completion.h"

namespace foyer {

class FramePort {
 public:
  using FrameHandler = std::function<void(ByteSpan frame)>;
  static constexpr uint16_t kEveryEtherType = 0;

  FramePort() = default;
  ~FramePort();

  Status Open(Handle adapter, uint16_t ether_type);
  Status SetFilter(uint16_t ether_type);
  const EthernetAddress& own_address() const { return own_address_; }

  // From now on `handler` is given each frame, at Tpl::kCallback, until a receive fails.
  Status StartReceiving(FrameHandler handler);
  // Frames also come in by themselves, but more slowly.
  void Poll() { IgnoreStatus(mnp_->Poll(mnp_.get())); }

  // Call it at Tpl::kCallback. The frame is wiped afterwards, as it may hold a password.
  Status Send(Bytes frame);

 private:
  struct Transmission {
    ~Transmission();

    Bytes frame;
    uefi::MnpTransmitData data{};
    uefi::MnpToken token{};
    Completion completion;
  };

  Status Transmit(Transmission& transmission);
  Status ArmReceive();
  void OnReceived();

  EthernetAddress own_address_{};
  FrameHandler handler_;
  Event received_;
  uefi::MnpToken receive_token_{};
  std::list<Transmission> transmissions_;
  ServiceChild<uefi::ManagedNetworkProtocol> mnp_;
};

}  // namespace foyer
