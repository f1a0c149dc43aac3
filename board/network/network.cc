#include "board/network/network.h"

#include "board/network/pppoe_carrier.h"
#include "platform/support/event.h"
#include "platform/support/protocol.h"

namespace foyer::board {
namespace {

// The board configures no adapter by itself. Foyer takes the protocol as the mark of an adapter that can be
// given a fixed address.
uefi::Ip4ConfigProtocol ip4_config{
    .Start = [](uefi::Ip4ConfigProtocol*, uefi::Event, uefi::Event) EFIAPI { return Status::kUnsupported; },
    .Stop = [](uefi::Ip4ConfigProtocol*) EFIAPI { return Status::kNotStarted; },
    .GetData = [](uefi::Ip4ConfigProtocol*, size_t*, void*) EFIAPI { return Status::kNotStarted; },
};

void MarkAdapters() {
  for (Handle adapter : LocateHandles(uefi::kIp4ServiceBindingGuid)) {
    if (!HasProtocol(adapter, ip4_config.kGuid))
      IgnoreStatus(InstallProtocol<uefi::Ip4ConfigProtocol>(adapter, &ip4_config));
  }
}

}  // namespace

Status InstallNetworkSupport() {
  static Event new_adapter, first_session;
  new_adapter = TRY(Event::OnProtocol(uefi::kIp4ServiceBindingGuid, MarkAdapters));
  first_session = TRY(Event::OnProtocol(ZevoPppoeData::kGuid, [] {
    if (const auto* session = LocateProtocol<ZevoPppoeData>()) CarryIpv4InPppoe(*session);
  }));
  MarkAdapters();
  return Status::kSuccess;
}

}  // namespace foyer::board
