// A network adapter: frames in, frames out, for one user.
#pragma once

#include "platform/uefi/network.h"

namespace uefi {

struct SimpleNetworkMode {
  uint32_t state;
  uint32_t address_size;
  uint32_t media_header_size;
  uint32_t max_packet_size;
  uint32_t nvram_size;
  uint32_t nvram_access_size;
  uint32_t receive_filter_mask;
  uint32_t receive_filter_setting;
  uint32_t max_multicast_filter_count;
  uint32_t multicast_filter_count;
  MacAddress multicast_filter[16];
  MacAddress current_address;
  MacAddress broadcast_address;
  MacAddress permanent_address;
  uint8_t interface_type;
  bool address_changeable;
  bool multiple_transmits_supported;
  bool media_present_supported;
  bool media_present;
};
static_assert(offsetof(SimpleNetworkMode, current_address) == 552 && sizeof(SimpleNetworkMode) == 656);

struct SimpleNetworkProtocol {
  using Self = SimpleNetworkProtocol;
  static constexpr Guid kGuid = "A19832B9-AC25-11D3-9A2D-0090273FC14D"_guid;

  uint64_t revision;
  void* Start;
  void* Stop;
  void* Initialize;
  void* Reset;
  void* Shutdown;
  void* ReceiveFilters;
  void* StationAddress;
  void* Statistics;
  void* MCastIpToMac;
  void* NvData;
  // `sent_buffer` gets a buffer that Transmit is done with, or null.
  Status(EFIAPI* GetStatus)(Self*, uint32_t* interrupts, void** sent_buffer);
  // With a `header_size`, the adapter writes the header at the buffer's start, from the last three arguments.
  Status(EFIAPI* Transmit)(Self*, size_t header_size, size_t size, void* buffer, const MacAddress* source,
                           const MacAddress* destination, const uint16_t* protocol);
  Status(EFIAPI* Receive)(Self*, size_t* header_size, size_t* size, void* buffer, MacAddress* source,
                          MacAddress* destination, uint16_t* protocol);
  Event wait_for_packet;
  SimpleNetworkMode* mode;
};
static_assert(sizeof(SimpleNetworkProtocol) == 128);

}  // namespace uefi
