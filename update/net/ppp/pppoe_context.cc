#include "update/net/ppp/pppoe_context.h"

#include "engine/core/engine_state.h"
#include "platform/hardware.h"
#include "platform/protocols/pppoe_data.h"
#include "platform/protocols/setup_interface.h"
#include "platform/support/protocol.h"
#include "update/net/client/dns_session.h"

namespace foyer {
namespace {

constexpr std::chrono::seconds kWaitLimit{30};
// A concentrator answers a Terminate-Request at once. The PADT ends the session without the answer too.
constexpr std::chrono::seconds kTerminateAckLimit{1};

void ShortDelay() {
  constexpr uint16_t kDelayPort = 0xEB;
  constexpr int kReads = 10;
  for (int i = 0; i < kReads; ++i) hardware::ReadPort8(kDelayPort);
}

bool HasEnded(const PppAutomaton& protocol) {
  return protocol.finished() || protocol.state() == PppState::kStopping;
}

}  // namespace

PppoeContext::~PppoeContext() {
  EndLink();
  const ScopedTpl no_notifications(uefi::Tpl::kCallback);
  timer_.Close();
  if (auto* data = LocateProtocol<ZevoPppoeData>(); data && published_) data->active = false;
  if (client_) client_->PPPOETerminate();
  client_.reset();
}

// The peer hears from PPP itself that the link ends, before the PADT ends the session under it.
void PppoeContext::EndLink() {
  if (!client_) return;
  {
    const ScopedTpl no_notifications(uefi::Tpl::kCallback);
    if (client_->state() != PPPOEState::kSession) return;
    const bool was_open = client_->link().phase() == PppLink::Phase::kOpen;
    // A link that never opened has a peer that may not answer at all.
    if (!client_->link().Close() || !was_open) return;
  }
  const Status acknowledged = WaitUntil(kTerminateAckLimit, [&] {
    ShortDelay();
    port_.Poll();
    const ScopedTpl no_notifications(uefi::Tpl::kCallback);
    return client_->state() != PPPOEState::kSession || !client_->link().closing();
  });
  if (Failed(acknowledged)) DebugPrint(u"LCP Terminate-Ack missing = %r\n", acknowledged);
}

Status PppoeContext::PPPOEInit(Handle adapter, const PppoeConfig& config) {
  TRY(port_.Open(adapter, kPppoeDiscoveryEtherType));
  if (!LocateProtocol<SetupInterfaceProtocol>()) return Status::kNotFound;
  client_.emplace(
      port_.own_address(), config, [this](Bytes frame) { IgnoreStatus(port_.Send(std::move(frame))); },
      DnsTransactionId);
  timer_ = TRY(Event::OnSignal([this] { client_->Tick(); }));
  TRY(timer_.SetPeriodic(kPppTick));
  DebugPrint(u"PPPOE Environment Success\n");
  return Status::kSuccess;
}

void PppoeContext::OnFrame(ByteSpan frame) {
  if (!client_) return;
  const bool had_session = client_->state() == PPPOEState::kSession;
  client_->Receive_PPPOE_Frame(frame);
  // A session needs both types of frame, since the peer ends it with one of discovery.
  if (!had_session && client_->state() == PPPOEState::kSession) {
    IgnoreStatus(Logged(u"Mnp Configuration Data Fail = %r\n", port_.SetFilter(FramePort::kEveryEtherType)));
  }
}

Status PppoeContext::PollUntil(Deadline& deadline, const std::function<bool()>& done) {
  return WaitUntil(deadline, [&] {
    ShortDelay();
    port_.Poll();
    const ScopedTpl no_notifications(uefi::Tpl::kCallback);
    return done();
  });
}

Status PppoeContext::Discovery() {
  if (!client_) return Status::kNotReady;
  {
    const ScopedTpl no_notifications(uefi::Tpl::kCallback);
    TRY(port_.StartReceiving([this](ByteSpan frame) { OnFrame(frame); }));
    client_->StartDiscovery();
  }
  PPPOEState state = PPPOEState::kIdle;
  Deadline deadline = TRY(Deadline::In(kWaitLimit));
  TRY(PollUntil(deadline, [&] {
    state = client_->state();
    return state != PPPOEState::kPadiSent && state != PPPOEState::kPadrSent;
  }));
  return Logged(u"Discovery fail\n", state == PPPOEState::kSession ? Status::kSuccess : Status::kUnsupported);
}

Result<PppAddresses> PppoeContext::Session() {
  if (!client_ || client_->state() != PPPOEState::kSession) return Status::kNotReady;
  PppLink& link = client_->link();
  PppLink::Phase phase = PppLink::Phase::kLcp;
  // One for all phases: a peer that lets each of them run almost out would otherwise hold the link for
  // their sum.
  Deadline deadline = TRY(Deadline::In(kWaitLimit));
  {
    const ScopedTpl no_notifications(uefi::Tpl::kCallback);
    link.Start();
  }
  while (phase != PppLink::Phase::kOpen) {
    TRY(PollUntil(deadline, [&] { return link.phase() != phase || LinkEnded(); }));
    const ScopedTpl no_notifications(uefi::Tpl::kCallback);
    if (LinkEnded()) return ReportFailure();
    phase = link.phase();
  }

  const ScopedTpl no_notifications(uefi::Tpl::kCallback);
  DebugPrint(u"!!PPP Connect IpConfig!!\n");
  TRY(Logged(u"Init_MnpConfig = %r\n", PublishPppoeData()));
  return PppAddresses{.own = link.ipcp().own_address(), .dns_server = link.ipcp().primary_dns()};
}

bool PppoeContext::LinkEnded() {
  const PppLink& link = client_->link();
  return client_->state() != PPPOEState::kSession || link.refused() || HasEnded(link.lcp()) ||
         HasEnded(link.ipcp());
}

Status PppoeContext::ReportFailure() {
  const PppLink& link = client_->link();
  if (link.refused()) {
    DebugPrint(link.lcp().auth_type() == PppAuthType::kPap ? u"PAP_FAIL\n" : u"CHAP_FAIL\n");
    return Status::kInvalidParameter;
  }
  DebugPrint(link.phase() > PppLink::Phase::kAuthentication ? u"IPCP_FAIL\n" : u"LCP_FAIL\n");
  return Status::kUnsupported;
}

Status PppoeContext::PublishPppoeData() {
  static ZevoPppoeData own_record{};
  auto* record = LocateProtocol<ZevoPppoeData>();
  if (!record) {
    record = &own_record;
    TRY(Logged(u"ZevoPppoeData InstallProtocolInterface Status=%r\n",
               InstallProtocol<ZevoPppoeData>(EngineImageHandle, record)));
  }
  *record = {.active = true,
             .ClientAddress = port_.own_address(),
             .ServerAddress = client_->peer().address,
             .session_id = client_->peer().session_id};
  published_ = true;
  return Status::kSuccess;
}

}  // namespace foyer
