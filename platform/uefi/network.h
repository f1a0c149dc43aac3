// What the protocols of the IPv4 network stack share.
#pragma once

#include <array>

#include "platform/uefi/base.h"

namespace uefi {

using Ipv4Address = std::array<uint8_t, 4>;
using EthernetAddress = std::array<uint8_t, 6>;

// Has room for the addresses of any medium.
struct MacAddress {
  EthernetAddress ethernet;
  uint8_t padding[26];
};
static_assert(sizeof(MacAddress) == 32);

// Sits on an adapter, under the `kServiceBindingGuid` of the protocol whose instances it makes.
struct ServiceBindingProtocol {
  Status(EFIAPI* CreateChild)(ServiceBindingProtocol*, Handle* child);
  Status(EFIAPI* DestroyChild)(ServiceBindingProtocol*, Handle child);
};

// The start of every request that completes later.
struct CompletionToken {
  Event event;
  Status status;
};

struct Fragment {
  uint32_t length;
  void* buffer;
};
static_assert(sizeof(Fragment) == 16);

struct Ip4Route {
  Ipv4Address subnet;
  Ipv4Address mask;
  Ipv4Address gateway;
};
static_assert(sizeof(Ip4Route) == 12);

inline constexpr Guid kIp4ServiceBindingGuid = "C51711E7-B4BF-404A-BFB8-0A048EF1FFE4"_guid;

// The older way to an adapter's automatic configuration.
struct Ip4ConfigProtocol {
  static constexpr Guid kGuid = "3B95AA31-3793-434B-8667-C8070892E05E"_guid;

  Status(EFIAPI* Start)(Ip4ConfigProtocol*, Event done, Event reconfigure);
  Status(EFIAPI* Stop)(Ip4ConfigProtocol*);
  Status(EFIAPI* GetData)(Ip4ConfigProtocol*, size_t* size, void* data);
};

}  // namespace uefi
