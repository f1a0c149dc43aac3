// Shares an adapter's frames among several users.
#pragma once

#include "platform/uefi/simple_network.h"

namespace uefi {

struct MnpConfigData {
  uint32_t received_queue_timeout;
  uint32_t transmit_queue_timeout;
  uint16_t protocol_type_filter;  // 0 passes every type.
  bool enable_unicast_receive;
  bool enable_multicast_receive;
  bool enable_broadcast_receive;
  bool enable_promiscuous_receive;
  bool flush_queues_on_reset;
  bool enable_receive_timestamps;
  bool disable_background_polling;
};
static_assert(sizeof(MnpConfigData) == 20);

struct MnpReceiveData {
  Time timestamp;
  Event recycle_event;
  uint32_t packet_length;
  uint32_t header_length;
  uint32_t address_length;
  uint32_t data_length;
  bool broadcast;
  bool multicast;
  bool promiscuous;
  uint16_t protocol_type;
  const void* destination_address;
  const void* source_address;
  const uint8_t* media_header;
  const uint8_t* packet_data;
};
static_assert(sizeof(MnpReceiveData) == 80);

struct MnpTransmitData {
  const MacAddress* destination_address;  // Null when the fragments hold the header.
  const MacAddress* source_address;
  uint16_t protocol_type;
  uint32_t data_length;
  uint16_t header_length;
  uint16_t fragment_count;
  Fragment fragment;
};
static_assert(sizeof(MnpTransmitData) == 48);

struct MnpToken : CompletionToken {
  union {
    MnpReceiveData* received;
    MnpTransmitData* transmitted;
  };
};
static_assert(sizeof(MnpToken) == 24);

struct ManagedNetworkProtocol {
  using Self = ManagedNetworkProtocol;
  static constexpr Guid kGuid = "7AB33A91-ACE5-4326-B572-E7EE33D39F16"_guid;
  static constexpr Guid kServiceBindingGuid = "F36FF770-A7E1-42CF-9ED2-56F0F271F44C"_guid;

  Status(EFIAPI* GetModeData)(Self*, MnpConfigData* config, SimpleNetworkMode* mode);
  Status(EFIAPI* Configure)(Self*, const MnpConfigData* config);
  void* McastIpToMac;
  void* Groups;
  Status(EFIAPI* Transmit)(Self*, MnpToken*);
  Status(EFIAPI* Receive)(Self*, MnpToken*);
  Status(EFIAPI* Cancel)(Self*, MnpToken*);
  Status(EFIAPI* Poll)(Self*);
};
static_assert(sizeof(ManagedNetworkProtocol) == 64);

}  // namespace uefi
