// The platform's DHCP client.
#pragma once

#include "platform/uefi/network.h"

namespace uefi {

enum class Dhcp4State : uint32_t { kStopped, kInit, kSelecting, kRequesting, kBound };

struct Dhcp4ConfigData {
  uint32_t discover_try_count;
  uint32_t* discover_timeouts;
  uint32_t request_try_count;
  uint32_t* request_timeouts;
  Ipv4Address client_address;
  void* callback;
  void* callback_context;
  uint32_t option_count;
  const uint8_t* const* options;  // Each is a code, a length and the data.
};
static_assert(sizeof(Dhcp4ConfigData) == 72);

struct Dhcp4ModeData {
  Dhcp4State state;
  Dhcp4ConfigData config;
  Ipv4Address client_address;
  MacAddress client_mac_address;
  Ipv4Address server_address;
  Ipv4Address router_address;
  Ipv4Address subnet_mask;
  uint32_t lease_time;
  void* reply_packet;
};
static_assert(sizeof(Dhcp4ModeData) == 144);

struct Dhcp4Protocol {
  using Self = Dhcp4Protocol;
  static constexpr Guid kGuid = "8A219718-4EF5-4761-91C8-C0F04BDA9E56"_guid;
  static constexpr Guid kServiceBindingGuid = "9D9A39D8-BD42-4A73-A4D5-8EE94BE11380"_guid;

  Status(EFIAPI* GetModeData)(Self*, Dhcp4ModeData*);
  Status(EFIAPI* Configure)(Self*, const Dhcp4ConfigData*);
  Status(EFIAPI* Start)(Self*, Event done);
  void* RenewRebind;
  void* Release;
  Status(EFIAPI* Stop)(Self*);
};

}  // namespace uefi
