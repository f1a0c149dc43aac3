// A PPPoE server behind a simulated adapter. It only ever reacts, so the client has to repeat what gets lost.
#pragma once

#include "tests/sim/network_adapter.h"
#include "update/net/ppp/lcp.h"
#include "update/net/ppp/pppoe_frame.h"

namespace foyer::sim {

class AccessConcentrator {
 public:
  static constexpr EthernetAddress kAddress = {2, 0, 0, 0, 0, 2};
  static constexpr uint16_t kSessionId = 0x1234;
  static constexpr Ipv4Address kClientAddress = {10, 0, 0, 5};
  static constexpr Ipv4Address kDnsServer = {192, 0, 2, 53};

  explicit AccessConcentrator(NetworkAdapter& adapter);
  AccessConcentrator(const AccessConcentrator&) = delete;

  // The LCP code that a session frame carries; none for any other frame.
  static std::optional<PppCode> LcpCodeOf(ByteSpan frame);

  void SendPadt();
  void Send(PppProtocol protocol, uint8_t code, uint8_t identifier, ByteSpan data);

  PppAuthType authentication = PppAuthType::kNone;
  std::string password = "secret";
  std::vector<uint8_t> rejected_ipcp_options;

  // Is given the number of each of the client's frames, from 0. True loses the frame.
  std::function<bool(size_t)> loses = [](size_t) { return false; };
  // Is given each of our frames before it is sent.
  std::function<void(Bytes&)> tamper = [](Bytes&) {};

  std::vector<Bytes> received;

 private:
  void OnFrame(const PppoeFrame& frame);
  void OnLcp(const PppPacket& packet);
  void OnIpcp(const PppPacket& packet);
  void Judge(PppProtocol protocol, const PppPacket& packet, bool accepted, uint8_t accept_code);
  void StartIpcp();
  void SendFrame(PppoeCode code, ByteSpan payload);

  NetworkAdapter& adapter_;
  PppOutput output_{[this](ByteSpan payload) { SendFrame(PppoeCode::kSessionData, payload); }};
};

}  // namespace foyer::sim
