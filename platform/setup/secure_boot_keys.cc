#include "platform/setup/secure_boot_keys.h"

#include <algorithm>

#include "platform/protocols/hash_service.h"
#include "platform/settings.h"
#include "platform/setup/board_variables.h"
#include "platform/support/hex_text.h"
#include "platform/support/protocol.h"
#include "platform/uefi/signature_list.h"

namespace foyer {
namespace {

using uefi::SignatureListHeader;

constexpr VariableName kKeyVariables[] = {
    {u"dbx", uefi::kImageSecurityDatabaseGuid},
    {u"dbt", uefi::kImageSecurityDatabaseGuid},
    {u"dbr", uefi::kImageSecurityDatabaseGuid},
    {u"db", uefi::kImageSecurityDatabaseGuid},
    GlobalVariable(u"KEK"),
    GlobalVariable(u"PK"),
};
static_assert(std::size(kKeyVariables) == std::tuple_size_v<KeyStatuses>);

constexpr Guid kAcceptedTypes[] = {
    uefi::kCertSha256Guid,
    uefi::kCertX509Guid,
    uefi::kCertRsa2048Guid,
    "3BD2A492-96C0-4079-B420-FCF98EF103ED"_guid,  // X.509 by its SHA-256
    "7076876E-80C2-4EE6-AAD2-28B349A6865B"_guid,  // X.509 by its SHA-384
    "446DBF63-2502-4CDA-BCFA-2465D2B0FE9D"_guid,  // X.509 by its SHA-512
    "E2B36190-879B-4A3D-AD8D-F2E7BBA32784"_guid,  // RSA-2048 over SHA-256
    "67F8444F-8743-48F1-A328-1EAAB8736080"_guid,  // RSA-2048 over SHA-1
    "452E8CED-DFFF-4B8C-AE01-5118862E682C"_guid,  // External management
};

// A list that lies wholly inside its variable.
struct SignatureList {
  SignatureListHeader header;
  ByteSpan rest_of_variable;  // From the list's start.
};

// What follows the last whole list is ignored.
Result<std::vector<SignatureList>> ValidateSignatureLists(ByteSpan rest) {
  constexpr size_t kLargestVariable = 0x20000;
  constexpr size_t kSmallestList = sizeof(SignatureListHeader) + sizeof(Guid) + 1;
  if (rest.size() > kLargestVariable) return Status::kSecurityViolation;
  std::vector<SignatureList> lists;
  while (const Result<SignatureListHeader> header = ReadAt<SignatureListHeader>(rest)) {
    if (header->list_size > rest.size()) break;
    if (!std::ranges::contains(kAcceptedTypes, header->type) || header->list_size < kSmallestList ||
        header->header_size != 0 || header->signature_size == 0) {
      return Status::kSecurityViolation;
    }
    lists.push_back({*header, rest});
    rest = rest.subspan(header->list_size);
  }
  if (lists.empty()) return Status::kSecurityViolation;
  return lists;
}

bool BeginsWithTestKey(const SignatureList& list) {
  const SignatureListHeader& header = list.header;
  auto* service = LocateProtocol<HashServiceProtocol>();
  if (!service || (header.type != uefi::kCertX509Guid && header.type != uefi::kCertRsa2048Guid)) return false;
  if (header.signature_size <= sizeof(Guid) || header.signature_size > header.list_size - sizeof header)
    return false;

  const ByteSpan key =
      list.rest_of_variable.subspan(sizeof header, header.signature_size).subspan(sizeof(Guid));
  uint8_t digest[32] = {};
  if (Failed(service->Hash(service, &HashServiceProtocol::kSha256, key.data(), key.size(), digest)))
    return false;
  return std::ranges::contains(settings::kTestKeyDigests, BytesToLowerHexText(digest));
}

bool HoldsTestKey(std::span<const SignatureList> lists) {
  constexpr size_t kSmallestKeyList = 76;
  for (const SignatureList& list : lists) {
    if (list.header.list_size < kSmallestKeyList) break;
    if (BeginsWithTestKey(list)) return true;
  }
  return false;
}

Result<KeyStatus> StatusOfKey(const VariableName& variable) {
  const Result<PoolBuffer> value = GetVariableAlloc(variable);
  if (!value) return KeyStatus::kAbsent;
  const std::vector<SignatureList> lists = TRY(ValidateSignatureLists(*value));
  if (HoldsTestKey(lists)) return KeyStatus::kTestKey;

  const std::u16string default_name = std::u16string(variable.name) + u"Default";
  const PoolBuffer factory = GetVariableAlloc(GlobalVariable(default_name.c_str())).value_or({});
  const auto is_default = [&](const SignatureList& list) {
    return std::ranges::starts_with(list.rest_of_variable, factory);
  };
  if (factory.empty() || std::ranges::none_of(lists, is_default)) return KeyStatus::kPresent;
  return value->size() > factory.size() ? KeyStatus::kDefaultAndMore : KeyStatus::kDefault;
}

}  // namespace

Result<KeyStatuses> StoreKeyStatuses() {
  KeyStatuses statuses{};
  for (size_t key = 0; key < statuses.size(); ++key) statuses[key] = TRY(StatusOfKey(kKeyVariables[key]));
  // Refused only by a full store: the page shows the keys' statuses that it held before.
  IgnoreStatus(ReplaceVariable(kSecureVarPresentVariable, uefi::kVariableBootService, AsBytes(statuses)));
  return statuses;
}

}  // namespace foyer
