// The option negotiation that LCP and IPCP share, with the states and codes of RFC 1661.
#pragma once

#include "update/net/ppp/ppp_packet.h"

namespace foyer {

enum class PppState : uint8_t {
  kInitial,
  kStarting,
  kClosed,
  kStopped,
  kClosing,
  kStopping,
  kReqSent,
  kAckRcvd,
  kAckSent,
  kOpened
};

enum class PppCode : uint8_t {
  kConfigureRequest = 1,
  kConfigureAck,
  kConfigureNak,
  kConfigureReject,
  kTerminateRequest,
  kTerminateAck,
  kCodeReject,
  kProtocolReject,
  kEchoRequest,
  kEchoReply,
  kDiscardRequest,
};

class PppAutomaton {
 public:
  PppState state() const { return state_; }
  // It has ended, and nothing that the peer sends will start it again.
  bool finished() const { return state_ >= PppState::kStarting && state_ <= PppState::kStopped; }

  // From now on the peer's requests are answered. Our own is sent by SendConfigureRequest.
  void Listen();
  void SendConfigureRequest();
  void Finish(PppState state) { state_ = state; }
  // Ends an open layer: sends a Terminate-Request and waits in kClosing for the peer's Terminate-Ack.
  void Close();

  void Interpret(const PppPacket& packet);
  void Tick();

 protected:
  PppAutomaton(PppProtocol protocol, PppOutput& output) : protocol_(protocol), output_(output) {}
  ~PppAutomaton() = default;

  // The options of the peer's request that we do not accept.
  struct Objections {
    ByteWriter naks;
    ByteWriter rejects;
  };

  virtual Bytes RequestedOptions() = 0;
  virtual void CheckOption(const PppOption& option, Objections& objections) = 0;
  virtual void OnConfigureNak(const PppPacket& packet) = 0;
  virtual void OnConfigureReject(const PppPacket& packet) = 0;
  // From Code-Reject on.
  virtual void OnOtherCode(const PppPacket& packet) = 0;

  void Reply(const PppPacket& packet, PppCode code, ByteSpan data);
  void SendCodeReject(const PppPacket& packet) { Reply(packet, PppCode::kCodeReject, packet.whole); }
  // Sends a new request; what the peer has acknowledged no longer holds.
  void Renegotiate();
  void Terminate();
  bool negotiating() const { return state_ >= PppState::kReqSent; }

 private:
  void OnConfigureRequest(const PppPacket& packet);
  bool AnswerConfigureRequest(const PppPacket& packet);
  void OnConfigureAck();
  void OnTerminateRequest(const PppPacket& packet);
  void OnTerminateAck();

  const PppProtocol protocol_;
  PppOutput& output_;
  PppState state_ = PppState::kInitial;
  PendingRequest request_;
};

}  // namespace foyer
