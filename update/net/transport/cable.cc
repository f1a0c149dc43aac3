#include "update/net/transport/cable.h"

#include "platform/uefi/dhcp4.h"
#include "update/net/transport/completion.h"

namespace foyer {
namespace {

using Dhcp = ServiceChild<uefi::Dhcp4Protocol>;

constexpr std::chrono::seconds kLeaseLimit{11};

enum DhcpOption : uint8_t { kSubnetMask = 1, kRouter = 3, kDnsServer = 6, kParameterRequestList = 55 };
constexpr uint8_t kWantedParameters[] = {kParameterRequestList, 3, kSubnetMask, kRouter, kDnsServer};
constexpr const uint8_t* kOptions[] = {kWantedParameters};

Status AskForLease(const Dhcp& dhcp, uefi::Dhcp4ConfigData config, Completion& completion) {
  config.option_count = std::size(kOptions);
  config.options = kOptions;
  TRY(Logged(u"Cable_Init DHCP configurature fail -%r!\n", dhcp->Configure(dhcp.get(), &config)));
  uefi::CompletionToken token;
  TRY(Logged(u"Cable_Init create event fail -%r!\n", completion.Arm(token)));
  TRY(Logged(u"Cable_Init start fail -%r!\n", dhcp->Start(dhcp.get(), token.event)));
  return Logged(u"Cable_Init timeout fail -%r!\n", WaitUntil(kLeaseLimit, [&] { return completion.done(); }));
}

}  // namespace

Result<IpLink> Cable_Init(Handle adapter) {
  Completion completion;  // Outlives the instance, which may still hold its event.
  Dhcp dhcp;
  TRY(Logged(u"Cable_Init create service child fail -%r!\n", dhcp.Open(adapter)));

  uefi::Dhcp4ModeData mode{};
  TRY(dhcp->GetModeData(dhcp.get(), &mode));
  if (mode.state == uefi::Dhcp4State::kBound) {
    DebugPrint(u"Cable_Init DHCP already complete!\n");
  } else {
    TRY(AskForLease(dhcp, mode.config, completion));
    TRY(dhcp->GetModeData(dhcp.get(), &mode));
    if (mode.state != uefi::Dhcp4State::kBound) return Status::kNoMapping;
  }

  DebugPrint(u"Cable_Init start success:\n");
  for (const Ipv4Address& address : {mode.client_address, mode.subnet_mask, mode.router_address}) {
    LogAddress(u"    %d.%d.%d.%d\n", address);
  }
  return IpLink{
      .address = mode.client_address, .subnet_mask = mode.subnet_mask, .gateway = mode.router_address};
}

}  // namespace foyer
