// Installed by Foyer once a PPPoE link is up. Foyer only negotiates the link: a driver of the platform reads
// this record and carries the network stack's IPv4 packets inside the session.
#pragma once

#include "platform/support/ethernet_format.h"

namespace foyer {

struct ZevoPppoeData {
  static constexpr uefi::Guid kGuid = "A9ED37BF-4A20-469B-86C2-B90FB6F3F7F4"_guid;

  bool active;  // The record stays installed, and changes in place with each session.
  EthernetAddress ClientAddress;
  EthernetAddress ServerAddress;
  uint8_t reserved;
  uint16_t ether_type = kPppoeSessionEtherType;
  uint8_t version_and_type = PppoeHeader::kVersionAndType;
  PppoeCode code = PppoeCode::kSessionData;
  BigEndian16 session_id;
  PppProtocol protocol = PppProtocol::kIpv4;
};
static_assert(offsetof(ZevoPppoeData, session_id) == 18 && sizeof(ZevoPppoeData) == 22);

}  // namespace foyer
