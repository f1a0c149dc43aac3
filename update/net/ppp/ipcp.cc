#include "update/net/ppp/ipcp.h"

#include "platform/support/report.h"

namespace foyer {
namespace {

enum IpcpOption : uint8_t {
  kIpAddress = 3,
  kPrimaryDnsAddress = 129,
  kSecondaryDnsAddress = 131,
};

}  // namespace

IpcpService::IpcpService(PppOutput& output)
    : PppAutomaton(PppProtocol::kIpcp, output),
      addresses_{{{.option_type = kIpAddress, .log_name = "NCP_IP_ADDRESS"},
                  {.option_type = kPrimaryDnsAddress, .log_name = "NCP_PRIMARY_DNS_ADDRESS"},
                  {.option_type = kSecondaryDnsAddress, .log_name = "NCP_SECONDARY_DNS_ADDRESS"}}} {}

IpcpService::Address* IpcpService::AddressIn(const PppOption& option) {
  const auto found = std::ranges::find(addresses_, option.type, &Address::option_type);
  return found != addresses_.end() && option.As<Ipv4Address>() ? &*found : nullptr;
}

Bytes IpcpService::RequestedOptions() {
  ByteWriter options;
  for (const Address& address : addresses_) {
    if (address.wanted) AppendPppOption(options, {address.option_type, address.value});
  }
  return options.Finish();
}

void IpcpService::CheckOption(const PppOption& option, Objections& objections) {
  Address* address = AddressIn(option);
  if (!address) return AppendPppOption(objections.rejects, option);
  const Ipv4Address value = *option.As<Ipv4Address>();
  DebugPrint(u"PPPoE %a IP = %d.%d.%d.%d\n", address->log_name, value[0], value[1], value[2], value[3]);
  if (address == &addresses_[kOwn]) return;  // In the peer's request that is the peer's address.
  if (value == Ipv4Address{}) return AppendPppOption(objections.rejects, option);
  address->value = value;
}

void IpcpService::OnConfigureNak(const PppPacket& packet) {
  ByteWriter rejects;
  for (const PppOption& option : ParsePppOptions(packet.data)) {
    if (Address* address = AddressIn(option)) {
      address->value = *option.As<Ipv4Address>();
    } else {
      AppendPppOption(rejects, option);
    }
  }
  if (rejects.size() > 0) Reply(packet, PppCode::kConfigureReject, rejects.bytes());
  if (rejects.size() == 0 || state() == PppState::kOpened) Renegotiate();
}

void IpcpService::OnConfigureReject(const PppPacket& packet) {
  bool own_address_rejected = false;
  for (const PppOption& option : ParsePppOptions(packet.data)) {
    Address* address = AddressIn(option);
    if (address == &addresses_[kOwn]) {
      own_address_rejected = true;
    } else if (address) {
      address->wanted = false;
    }
  }

  if (state() == PppState::kOpened) {
    if (own_address_rejected) Terminate();
  } else if (state() == PppState::kStopping) {
    if (!own_address_rejected) Finish(PppState::kStopped);
  } else if (own_address_rejected) {
    Finish(PppState::kStopped);
  } else {
    Renegotiate();
  }
}

void IpcpService::OnOtherCode(const PppPacket& packet) {
  if (negotiating() || PppCode{packet.code} != PppCode::kEchoReply) SendCodeReject(packet);
}

}  // namespace foyer
