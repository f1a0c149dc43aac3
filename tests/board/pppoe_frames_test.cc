// What the board makes of the network stack's frames while a PPPoE session is up.
#include "board/network/pppoe_frames.h"

#include <gtest/gtest.h>

#include "platform/support/byte_reader.h"

namespace foyer::board {
namespace {

constexpr ZevoPppoeData kSession{.active = true,
                                 .ClientAddress = {2, 0, 0, 0, 0, 1},
                                 .ServerAddress = {2, 0, 0, 0, 0, 2},
                                 .session_id = 7};
constexpr size_t kHeadersSize = sizeof(PppoeHeader) + sizeof(PppProtocol);

// Opens a TCP connection with Ethernet's segment size, 1460. The checksum is about to carry.
const Bytes kSyn = {0x45, 0,  0,    44, 0,    0,    0x40, 0,    64, 6, 0, 0, 10, 0,   0,
                    5,    10, 0,    0,  1,    4,    0,    0,    80, 0, 0, 0, 1,  0,   0,
                    0,    0,  0x60, 2,  0xFF, 0xFF, 0xFF, 0xFC, 0,  0, 2, 4, 5,  0xB4};

uint32_t OnesComplementSum(ByteSpan bytes) {
  uint32_t sum = 0;
  for (const uint16_t word : ReadArray<BigEndian16>(bytes)) sum += word;
  return sum % 0xFFFF;
}

TEST(PppoeFrames, KeepConnectionsWithinTheMtu) {
  const Bytes frame = *Encapsulate(kSession, kSyn);
  const ByteSpan packet = ByteSpan(frame).subspan(kHeadersSize);
  EXPECT_EQ(uint16_t{*ReadAt<BigEndian16>(packet.last(2))}, 1452);
  EXPECT_EQ(OnesComplementSum(packet), OnesComplementSum(kSyn));
  EXPECT_TRUE(Encapsulate(kSession, Bytes(1492)));
  EXPECT_FALSE(Encapsulate(kSession, Bytes(1493)));
}

TEST(PppoeFrames, OnlyWholeIpv4FramesOfTheSessionReachTheStack) {
  ZevoPppoeData other_end = kSession;
  std::swap(other_end.ClientAddress, other_end.ServerAddress);
  const Bytes frame = *Encapsulate(other_end, kSyn);
  EXPECT_EQ(Decapsulate(kSession, frame)->size(), sizeof(EthernetHeader) + kSyn.size());
  EXPECT_FALSE(Decapsulate(kSession, ByteSpan(frame).first(frame.size() - 1)));
  // The sender, the type, the code, the session and the protocol.
  for (const size_t offset : {11, 13, 15, 17, 20}) {
    Bytes other = frame;
    other[offset] ^= 0x80;
    EXPECT_FALSE(Decapsulate(kSession, other)) << offset;
  }
}

}  // namespace
}  // namespace foyer::board
