// Gets our address and those of the DNS servers from the peer (RFC 1332, RFC 1877).
#pragma once

#include "update/net/ppp/ppp_automaton.h"

namespace foyer {

class IpcpService final : public PppAutomaton {
 public:
  explicit IpcpService(PppOutput& output);

  const Ipv4Address& own_address() const { return addresses_[kOwn].value; }
  // 0.0.0.0 when the peer named none.
  const Ipv4Address& primary_dns() const { return addresses_[kPrimaryDns].value; }

 private:
  enum Role { kOwn, kPrimaryDns, kSecondaryDns, kRoleCount };

  struct Address {
    uint8_t option_type;
    const char* log_name;
    Ipv4Address value = {};
    bool wanted = true;
  };

  Bytes RequestedOptions() override;
  void CheckOption(const PppOption& option, Objections& objections) override;
  void OnConfigureNak(const PppPacket& packet) override;
  void OnConfigureReject(const PppPacket& packet) override;
  void OnOtherCode(const PppPacket& packet) override;

  // Null for an unknown option, and for one that is too short for an address.
  Address* AddressIn(const PppOption& option);

  std::array<Address, kRoleCount> addresses_;
};

}  // namespace foyer
