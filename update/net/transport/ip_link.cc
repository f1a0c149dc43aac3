#include "update/net/transport/ip_link.h"

#include <algorithm>

#include "platform/support/text.h"

namespace foyer {

std::optional<Ipv4Address> ParseIpv4Text(std::u16string_view text) {
  constexpr std::u16string_view kWhiteSpace = u" \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  std::vector<std::u16string_view> numbers = Split(text.substr(0, text.find_first_of(kWhiteSpace)), u'.');

  Ipv4Address address;
  if (numbers.size() != address.size()) return std::nullopt;
  for (size_t i = 0; i < address.size(); ++i) {
    if (numbers[i].empty() || !std::ranges::all_of(numbers[i], IsDigit)) return std::nullopt;
    const int32_t value = WideTextToInt(numbers[i]);
    if (value > UINT8_MAX) return std::nullopt;
    address[i] = value;
  }
  return address;
}

}  // namespace foyer
