#include "update/net/ppp/ppp_automaton.h"

namespace foyer {

using enum PppState;
using enum PppCode;

void PppAutomaton::Listen() {
  if (state_ == kInitial) state_ = kReqSent;
}

void PppAutomaton::SendConfigureRequest() {
  const uint8_t identifier = output_.NextIdentifier();
  request_.Sent(identifier);
  output_.Send(protocol_, std::to_underlying(kConfigureRequest), identifier, RequestedOptions());
}

void PppAutomaton::Tick() {
  if (state_ == kReqSent || state_ == kAckSent) request_.Tick([this] { SendConfigureRequest(); });
}

void PppAutomaton::Reply(const PppPacket& packet, PppCode code, ByteSpan data) {
  output_.Send(protocol_, std::to_underlying(code), packet.identifier, data);
}

void PppAutomaton::Renegotiate() {
  SendConfigureRequest();
  if (state_ != kAckSent) state_ = kReqSent;
}

void PppAutomaton::Terminate() {
  output_.Send(protocol_, std::to_underlying(kTerminateRequest), output_.NextIdentifier(), {});
  state_ = kStopping;
}

void PppAutomaton::Close() {
  if (state_ != kOpened) return;
  output_.Send(protocol_, std::to_underlying(kTerminateRequest), output_.NextIdentifier(), {});
  state_ = kClosing;
}

void PppAutomaton::Interpret(const PppPacket& packet) {
  if (state_ < kClosing) return;
  const bool answers_us = request_.IsAnsweredBy(packet);
  switch (PppCode{packet.code}) {
    case kConfigureRequest:
      if (negotiating()) OnConfigureRequest(packet);
      break;
    case kConfigureAck:
      if (negotiating() && answers_us) OnConfigureAck();
      break;
    case kConfigureNak:
      if (negotiating() && answers_us) OnConfigureNak(packet);
      break;
    case kConfigureReject:
      if (answers_us) OnConfigureReject(packet);
      break;
    case kTerminateRequest:
      OnTerminateRequest(packet);
      break;
    case kTerminateAck:
      OnTerminateAck();
      break;
    default:
      OnOtherCode(packet);
  }
}

void PppAutomaton::OnConfigureRequest(const PppPacket& packet) {
  if (state_ == kOpened) SendConfigureRequest();
  const bool acknowledged = AnswerConfigureRequest(packet);
  if (state_ != kAckRcvd) {
    state_ = acknowledged ? kAckSent : kReqSent;
  } else if (acknowledged) {
    state_ = kOpened;
  }
}

bool PppAutomaton::AnswerConfigureRequest(const PppPacket& packet) {
  Objections objections;
  for (const PppOption& option : ParsePppOptions(packet.data)) CheckOption(option, objections);
  if (objections.naks.size() > 0) {
    Reply(packet, kConfigureNak, objections.naks.bytes());
  } else if (objections.rejects.size() > 0) {
    Reply(packet, kConfigureReject, objections.rejects.bytes());
  } else {
    Reply(packet, kConfigureAck, packet.data);
    return true;
  }
  return false;
}

void PppAutomaton::OnConfigureAck() {
  if (state_ == kReqSent) {
    state_ = kAckRcvd;
  } else if (state_ == kAckSent) {
    state_ = kOpened;
  } else {
    Renegotiate();
  }
}

void PppAutomaton::OnTerminateRequest(const PppPacket& packet) {
  Reply(packet, kTerminateAck, packet.data);
  if (state_ == kStopping) {
    state_ = kStarting;
  } else if (state_ == kOpened) {
    state_ = kStopping;
  } else if (negotiating()) {
    state_ = kReqSent;
  }
}

void PppAutomaton::OnTerminateAck() {
  if (state_ == kClosing) {
    state_ = kClosed;
  } else if (state_ == kStopping) {
    state_ = kStopped;
  } else if (state_ == kAckRcvd) {
    state_ = kReqSent;
  } else if (state_ == kOpened) {
    Renegotiate();
  }
}

}  // namespace foyer
