// The platform's UDP over IPv4.
#pragma once

#include "platform/uefi/network.h"

namespace uefi {

struct Udp4ConfigData {
  bool accept_broadcast;
  bool accept_promiscuous;
  bool accept_any_port;
  bool allow_duplicate_port;
  uint8_t type_of_service;
  uint8_t time_to_live;
  bool do_not_fragment;
  uint32_t receive_timeout;
  uint32_t transmit_timeout;
  bool use_default_address;
  Ipv4Address station_address;
  Ipv4Address subnet_mask;
  uint16_t station_port;
  Ipv4Address remote_address;
  uint16_t remote_port;
};
static_assert(sizeof(Udp4ConfigData) == 36);

struct Udp4SessionData {
  Ipv4Address source_address;
  uint16_t source_port;
  Ipv4Address destination_address;
  uint16_t destination_port;
};
static_assert(sizeof(Udp4SessionData) == 12);

struct Udp4TransmitData {
  const Udp4SessionData* session;
  const Ipv4Address* gateway;
  uint32_t data_length;
  uint32_t fragment_count;
  Fragment fragment;
};
static_assert(sizeof(Udp4TransmitData) == 40);

struct Udp4ReceiveData {
  Time timestamp;
  Event recycle_event;
  Udp4SessionData session;
  uint32_t data_length;
  uint32_t fragment_count;
  Fragment first_fragment;
};
static_assert(sizeof(Udp4ReceiveData) == 64);

struct Udp4Token : CompletionToken {
  union {
    Udp4ReceiveData* received;
    Udp4TransmitData* transmitted;
  };
};

struct Udp4Protocol {
  using Self = Udp4Protocol;
  static constexpr Guid kGuid = "3AD9DF29-4501-478D-B1F8-7F7FE70E50F3"_guid;
  static constexpr Guid kServiceBindingGuid = "83F01464-99BD-45E5-B383-AF6305D8E9E6"_guid;

  Status(EFIAPI* GetModeData)(Self*, Udp4ConfigData*, void* ip4_mode, void* mnp_config, void* snp_mode);
  Status(EFIAPI* Configure)(Self*, const Udp4ConfigData*);
  void* Groups;
  Status(EFIAPI* Routes)(Self*, bool remove, const Ipv4Address* subnet, const Ipv4Address* mask,
                         const Ipv4Address* gateway);
  Status(EFIAPI* Transmit)(Self*, Udp4Token*);
  Status(EFIAPI* Receive)(Self*, Udp4Token*);
  Status(EFIAPI* Cancel)(Self*, Udp4Token*);
  Status(EFIAPI* Poll)(Self*);
};
static_assert(sizeof(Udp4Protocol) == 64);

}  // namespace uefi
