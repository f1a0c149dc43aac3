#include "update/net/ppp/pppoe_client.h"

#include "platform/support/report.h"

namespace foyer {
namespace {

constexpr std::string_view kServiceName = "BIOS";
constexpr int kMaxResends = 5;

bool IsOurService(ByteSpan name) { return std::ranges::equal(name, ElementBytes(kServiceName)); }

PPPOEState StateThatExpects(PppoeCode code) {
  if (code == PppoeCode::kPado) return PPPOEState::kPadiSent;
  return code == PppoeCode::kPads ? PPPOEState::kPadrSent : PPPOEState::kSession;
}

}  // namespace

PppoeClient::PppoeClient(const EthernetAddress& own_address, const PppoeConfig& config, FrameSender sender,
                         RandomSource random)
    : own_address_(own_address),
      sender_(std::move(sender)),
      link_(config, [this](ByteSpan payload) { Send(peer_, PppoeCode::kSessionData, payload); }, random) {}

void PppoeClient::StartDiscovery() { BeginStep(PPPOEState::kPadiSent); }

void PppoeClient::BeginStep(PPPOEState step) {
  state_ = step;
  resends_ = 0;
  SendStep();
}

void PppoeClient::SendStep() {
  ByteWriter tags;
  PppoeAddTag(tags, PppoeTag::kServiceName, ElementBytes(kServiceName));
  PppoeAddTag(tags, PppoeTag::kHostUniq, AsBytes(++host_uniq_));
  if (state_ == PPPOEState::kPadiSent) return Send({kBroadcastAddress}, PppoeCode::kPadi, tags.bytes());
  if (!ac_cookie_.empty()) PppoeAddTag(tags, PppoeTag::kAcCookie, ac_cookie_);
  Send(peer_, PppoeCode::kPadr, tags.bytes());
}

void PppoeClient::Send(const PppoePeer& to, PppoeCode code, ByteSpan payload) {
  const uint16_t type = code == PppoeCode::kSessionData ? kPppoeSessionEtherType : kPppoeDiscoveryEtherType;
  const PppoeHeader header{.ethernet = {.destination = to.address, .source = own_address_, .type = type},
                           .code = code,
                           .session_id = to.session_id};
  sender_(PppoeFrame{header, payload}.Build());
}

void PppoeClient::Tick() {
  if (state_ == PPPOEState::kSession) return link_.Tick();
  if (state_ != PPPOEState::kPadiSent && state_ != PPPOEState::kPadrSent) return;
  if (resends_++ < kMaxResends) return SendStep();
  DebugPrint(u"PPPOE Debug Message:%a retries exceeded\n", state_ == PPPOEState::kPadiSent ? "PADI" : "PADR");
  PPPOETerminate();
}

void PppoeClient::PPPOETerminate() {
  if (state_ == PPPOEState::kIdle) return DebugPrint(u"PPPOE Current State is IDLE\n");
  if (state_ == PPPOEState::kSession) Send(peer_, PppoeCode::kPadt, {});
  state_ = PPPOEState::kIdle;
  DebugPrint(u"PPPOEState set to IDLE\n");
}

void PppoeClient::Receive_PPPOE_Frame(ByteSpan bytes) {
  const uint16_t type = ReadAt<EthernetHeader>(bytes).value_or({}).type;
  if (type != kPppoeDiscoveryEtherType && type != kPppoeSessionEtherType) return;
  const Result<PppoeFrame> frame = PppoeFrame::Parse(bytes);
  if (!frame) return DebugPrint(u"Packet is Invalid\n");
  type == kPppoeDiscoveryEtherType ? PppoeReceiveDiscovery(*frame) : PppoeReceiveSession(*frame);
}

void PppoeClient::PppoeReceiveDiscovery(const PppoeFrame& frame) {
  const Result<PppoeTags> tags = PppoeTags::Parse(frame.payload);
  if (!tags) return DebugPrint(u"Tags is Invalid\n");
  const PppoeHeader& header = frame.header;
  const PppoeCode code = header.code;
  if (code != PppoeCode::kPado && code != PppoeCode::kPads && code != PppoeCode::kPadt) {
    return DebugPrint(u"PPPOE Debug Message: unkown packet code 0x%x\n", std::to_underlying(code));
  }
  if (header.ethernet.destination == kBroadcastAddress) {
    return DebugPrint(u"%a Destion is broadcast address\n", code == PppoeCode::kPadt ? "PADT" : "PADO");
  }
  if (state_ != StateThatExpects(code)) return DebugPrint(u"State Error: %d\n", std::to_underlying(state_));

  if (code == PppoeCode::kPado) return PppoeReceivePado(header, *tags);
  if (header.ethernet.source != peer_.address) return DebugPrint(u"Packet not from expected server\n");
  code == PppoeCode::kPads ? PppoeReceivePads(header, *tags) : PppoeReceivePadt(header);
}

bool PppoeClient::AnswersLastRequest(const PppoeTags& tags) const {
  if (!tags.host_uniq) {
    DebugPrint(u"HaveHostUniq = 0\n");
  } else if (tags.has_error) {
    DebugPrint(u"ERROR Type\n");
  } else if (tags.host_uniq != host_uniq_) {
    DebugPrint(u"wrong Host-Uniq: 0x%x\n", *tags.host_uniq);
  } else {
    return true;
  }
  return false;
}

void PppoeClient::PppoeReceivePado(const PppoeHeader& header, const PppoeTags& tags) {
  if (header.session_id != 0) return DebugPrint(u"PADO with nonzero session id\n");
  if (!tags.ac_name) return DebugPrint(u"ACName == NULL\n");
  if (!AnswersLastRequest(tags) || std::ranges::none_of(tags.service_names, IsOurService)) return;
  peer_ = {.address = header.ethernet.source};
  ac_cookie_.assign_range(tags.ac_cookie.value_or(ByteSpan()));
  BeginStep(PPPOEState::kPadrSent);
}

void PppoeClient::PppoeReceivePads(const PppoeHeader& header, const PppoeTags& tags) {
  if (tags.service_names.size() > 1) DebugPrint(u"more than one service name received\n");
  if (!AnswersLastRequest(tags) || tags.service_names.empty()) return;
  peer_.session_id = header.session_id;
  state_ = PPPOEState::kSession;
  if (!IsOurService(tags.service_names.back())) PPPOETerminate();
}

void PppoeClient::PppoeReceivePadt(const PppoeHeader& header) {
  if (header.session_id == 0) return DebugPrint(u"PADT with 0 session id\n");
  if (header.session_id == peer_.session_id) state_ = PPPOEState::kTerminatedByPeer;
}

void PppoeClient::PppoeReceiveSession(const PppoeFrame& frame) {
  const PppoeHeader& header = frame.header;
  if (state_ != PPPOEState::kSession) return;
  if (header.code != PppoeCode::kSessionData) return DebugPrint(u"Session stage packet with non-0 code\n");
  if (header.session_id != peer_.session_id) return DebugPrint(u"Session id is no match\n");
  if (header.ethernet.source != peer_.address) return DebugPrint(u"Packet not from expected server\n");
  if (header.ethernet.destination != own_address_) return DebugPrint(u"Packet is not directly for us\n");
  link_.PppDispatch(frame.payload);
}

}  // namespace foyer
