// The headers of Ethernet and of PPPoE (RFC 2516), as they travel.
#pragma once

#include "platform/uefi/network.h"

namespace foyer {

using uefi::EthernetAddress;
using uefi::Ipv4Address;

// A 16-bit field in network byte order, at any alignment.
class BigEndian16 {
 public:
  BigEndian16() = default;
  constexpr BigEndian16(uint16_t value) : high_(value >> 8), low_(value & 0xFF) {}
  constexpr operator uint16_t() const { return high_ << 8 | low_; }

 private:
  uint8_t high_, low_;
};

inline constexpr EthernetAddress kBroadcastAddress = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

inline constexpr uint16_t kIpv4EtherType = 0x0800;
inline constexpr uint16_t kArpEtherType = 0x0806;
inline constexpr uint16_t kPppoeDiscoveryEtherType = 0x8863;
inline constexpr uint16_t kPppoeSessionEtherType = 0x8864;

struct EthernetHeader {
  EthernetAddress destination;
  EthernetAddress source;
  BigEndian16 type;
};
static_assert(sizeof(EthernetHeader) == 14);

enum class PppoeCode : uint8_t {
  kSessionData = 0x00,
  kPado = 0x07,
  kPadi = 0x09,
  kPadr = 0x19,
  kPads = 0x65,
  kPadt = 0xA7
};

struct PppoeHeader {
  static constexpr uint8_t kVersionAndType = 0x11;

  EthernetHeader ethernet;
  uint8_t version_and_type = kVersionAndType;
  PppoeCode code;
  BigEndian16 session_id;
  BigEndian16 payload_length;
};
static_assert(sizeof(PppoeHeader) == 20);

// The payload of a session frame starts with one of these, in network byte order.
enum class PppProtocol : uint16_t {
  kIpv4 = 0x0021,
  kIpcp = 0x8021,
  kLcp = 0xC021,
  kPap = 0xC023,
  kChap = 0xC223
};

// The largest packet that follows the protocol field.
inline constexpr uint16_t kPppoeMru = 1492;

}  // namespace foyer
