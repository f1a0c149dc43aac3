// The platform's TCP over IPv4.
#pragma once

#include "platform/uefi/network.h"

namespace uefi {

struct Tcp4AccessPoint {
  bool use_default_address;
  Ipv4Address station_address;
  Ipv4Address subnet_mask;
  uint16_t station_port;
  Ipv4Address remote_address;
  uint16_t remote_port;
  bool active;
};
static_assert(sizeof(Tcp4AccessPoint) == 20);

// Times are in seconds.
struct Tcp4Option {
  uint32_t receive_buffer_size;
  uint32_t send_buffer_size;
  uint32_t max_syn_backlog;
  uint32_t connection_timeout;
  uint32_t data_retries;
  uint32_t fin_timeout;
  uint32_t time_wait_timeout;
  uint32_t keep_alive_probes;
  uint32_t keep_alive_time;
  uint32_t keep_alive_interval;
  bool enable_nagle;
  bool enable_time_stamp;
  bool enable_window_scaling;
  bool enable_selective_ack;
  bool enable_path_mtu_discovery;
};
static_assert(sizeof(Tcp4Option) == 48);

struct Tcp4ConfigData {
  uint8_t type_of_service;
  uint8_t time_to_live;
  Tcp4AccessPoint access_point;
  const Tcp4Option* options;
};
static_assert(sizeof(Tcp4ConfigData) == 32);

struct Tcp4TransmitData {
  bool push;
  bool urgent;
  uint32_t data_length;
  uint32_t fragment_count;
  Fragment fragment;
};
static_assert(sizeof(Tcp4TransmitData) == 32);

struct Tcp4ReceiveData {
  bool urgent;
  uint32_t data_length;
  uint32_t fragment_count;
  Fragment fragment;
};
static_assert(sizeof(Tcp4ReceiveData) == 32);

enum class Tcp4State : uint32_t {
  kClosed,
  kListen,
  kSynSent,
  kSynReceived,
  kEstablished,
  kFinWait1,
  kFinWait2,
  kClosing,
  kTimeWait,
  kCloseWait,
  kLastAck,
};

struct Tcp4IoToken : CompletionToken {
  union {
    Tcp4ReceiveData* received;
    Tcp4TransmitData* transmitted;
  };
};

struct Tcp4CloseToken : CompletionToken {
  bool abort_on_close;
};

struct Tcp4Protocol {
  using Self = Tcp4Protocol;
  static constexpr Guid kGuid = "65530BC7-A359-410F-B010-5AADC7EC2B62"_guid;
  static constexpr Guid kServiceBindingGuid = "00720665-67EB-4A99-BAF7-D3C33A1C7CC9"_guid;

  // Each of the records may be null. Only the state is read here.
  Status(EFIAPI* GetModeData)(Self*, Tcp4State* state, Tcp4ConfigData* config, void* ip4_mode,
                              void* mnp_config, void* snp_mode);
  Status(EFIAPI* Configure)(Self*, const Tcp4ConfigData*);
  Status(EFIAPI* Routes)(Self*, bool remove, const Ipv4Address* subnet, const Ipv4Address* mask,
                         const Ipv4Address* gateway);
  Status(EFIAPI* Connect)(Self*, CompletionToken*);
  void* Accept;
  Status(EFIAPI* Transmit)(Self*, Tcp4IoToken*);
  Status(EFIAPI* Receive)(Self*, Tcp4IoToken*);
  Status(EFIAPI* Close)(Self*, Tcp4CloseToken*);
  Status(EFIAPI* Cancel)(Self*, CompletionToken*);
  Status(EFIAPI* Poll)(Self*);
};
static_assert(sizeof(Tcp4Protocol) == 80);

}  // namespace uefi
