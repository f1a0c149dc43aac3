#include "engine/hooks/setup_hooks.h"

#include <algorithm>

#include "engine/boot/setup_interface.h"
#include "engine/data/exit_actions.h"
#include "engine/data/setup_tables.h"
#include "engine/data/variable_cache.h"
#include "platform/hardware.h"
#include "platform/protocols/storage_bus.h"
#include "platform/protocols/tpm_policy.h"
#include "platform/settings.h"
#include "platform/setup/board_variables.h"
#include "platform/setup/default_variables.h"
#include "platform/setup/setup_bytes.h"
#include "platform/support/event.h"
#include "platform/support/protocol.h"

namespace foyer {
namespace {

struct FormName {
  Guid formset;
  uefi::FormId form;

  friend bool operator==(const FormName&, const FormName&) = default;
};

// The empty names match the root page.
constexpr FormName kTabs[] = {
    {SecureBootSetupGuid, 10003}, {SecureBootSetupGuid, 10004}, {SecureBootSetupGuid, 10009},
    {SecureBootSetupGuid, 10010}, {SecureBootSetupGuid, 10013}, {SecureBootSetupGuid, 10015},
    {SecureBootSetupGuid, 10017}, {SecureBootSetupGuid, 10018}, {},
};
constexpr FormName kNeverTabs[] = {
    {SecureBootSetupGuid, 10001},
    {SecureBootSetupGuid, 10019},
    {"941BC855-BF7E-4FCB-882F-7AEAD15C9D47"_guid, 0},
    {},
};

Event next_save;

// Empty when the cache holds none, or too little.
MutableByteSpan LiveSetup() {
  const MutableByteSpan setup = SetupIfFindVariable(kSetupVariable).value_or({});
  return setup.size() >= kSetupVariableSize ? setup : MutableByteSpan();
}

void DecideCsmState(uint8_t state_at_entry, bool forced_on) {
  constexpr uint8_t kDefaultPolicies[] = {0, 5, 5, 2, 5};
  const MutableByteSpan setup = LiveSetup();
  const MutableByteSpan secure_boot = SetupIfFindVariable(kSecureBootSetupVariable).value_or({});
  if (setup.empty() || secure_boot.empty()) return;

  uint8_t& state = setup[std::to_underlying(SetupByte::kCsmState)];
  state = setup[std::to_underlying(SetupByte::kCsmChoice)];
  if (state == 0) {
    state = secure_boot[0] == 1 && !forced_on ? kCsmOff : kCsmOn;
    std::ranges::copy(kDefaultPolicies, setup.begin() + std::to_underlying(SetupByte::kFirstCsmPolicy));
  }
  // The default orders know nothing of the legacy devices that will now appear.
  if (state_at_entry == kCsmOff && state == kCsmOn) {
    IgnoreStatus(DeleteVariable(kDefaultBootOrderVariable));
    IgnoreStatus(DeleteVariable(kDefaultLegacyDevOrderVariable));
  }
}

void WriteSetupByte(size_t offset, uint8_t value) {
  IgnoreStatus(VarCacheWrite(VariableIndex::kSetup, offset, AsBytes(value)));
}

// One byte for each hash algorithm, holding that algorithm's bit.
void WriteBankBytes(SetupByte first, size_t count, uint32_t banks) {
  for (size_t bank = 0; bank < count; ++bank)
    WriteSetupByte(std::to_underlying(first) + bank, banks & 1u << bank);
}

}  // namespace

void AdjustPageTree() {
  for (SetupPageRecord& page : Tables().pages) {
    if (page.formset >= Tables().formsets.size()) continue;
    const FormName name{Tables().formsets[page.formset].guid, page.form_id};
    if (std::ranges::contains(kTabs, name)) page.parent = kRootPage;
    if (std::ranges::contains(kNeverTabs, name)) {
      page.flags.not_top_level = true;
      page.flags.driver_page = false;
    }
  }
}

void SetCsmVideoFlags() {
  IgnoreStatus(DeleteVariable({u"VgaNotFoundFlag", SetupVariableGuid}));
  const uint8_t state = ReadStoredSetupByte(SetupByte::kCsmState).value_or(kCsmOn);
  const bool forced_on = bool(GetVariableAlloc({u"ForceCsmEnable", SetupVariableGuid}));
  const auto on_save = [state, forced_on] {
    next_save.Close();
    DecideCsmState(state, forced_on);
  };
  next_save = Event::OnProtocol(SetupSaveResetGuid, on_save).value_or({});
}

void IncrementUpdateCount() {
  constexpr VariableName kCount{u"SetUpdateCountVar", "81C76078-BFDE-4368-9790-570914C01A65"_guid};
  // Refused only by a full store: this save goes uncounted.
  IgnoreStatus(ReplaceVariable(kCount, uefi::kVariableDefaultAttributes,
                               AsBytes(ReadVariable<uint32_t>(kCount).value_or(0) + 1)));
}

void RefreshTpmPage() {
  constexpr VariableName kSupportedBanks{u"PCRBitmap", "70FFF0FF-A543-45B9-8BE3-1BDB90412080"_guid};
  constexpr size_t kBanks = 5;
  constexpr struct {
    uint8_t setup_byte;
    uint8_t policy_byte;
  } kMirrored[] = {{20, 19}, {17, 3},  {9, 4},   {16, 8},  {10, 9}, {11, 10},
                   {12, 11}, {14, 12}, {15, 13}, {19, 14}, {25, 23}};

  const MutableByteSpan setup = LiveSetup();
  const auto* policy = LocateProtocol<TpmPolicyProtocol>();
  if (setup.empty() || !policy) return;
  const bool absent =
      setup[std::to_underlying(SetupByte::kTpmSupport)] && hardware::ReadMmio8(settings::kTpmBase) == 0xFF;

  for (const auto [setup_byte, policy_byte] : kMirrored)
    WriteSetupByte(setup_byte, policy->settings[policy_byte]);
  WriteSetupByte(std::to_underlying(SetupByte::kTpmAbsent), absent);
  WriteBankBytes(SetupByte::kTpmSupportedBanks, kBanks,
                 ReadAt<uint8_t>(GetVariableAlloc(kSupportedBanks).value_or({})).value_or(0));
  WriteBankBytes(SetupByte::kTpmActiveBanks, kBanks - 1, policy->active_banks);
  WriteSetupByte(std::to_underlying(SetupByte::kTpmLastBankActive), policy->active_banks >> (kBanks - 1) & 1);
}

void AtaDisableSettingsPreservation() {
  constexpr uint8_t kSetFeatures = 0xEF, kDisableSataFeature = 0x90, kSettingsPreservation = 6;
  constexpr AtaCommandBlock kCommand{
      .features = kDisableSataFeature, .sector_count = kSettingsPreservation, .command = kSetFeatures};
  constexpr uint16_t kSecurityEnabled = 0x02, kLocked = 0x04;

  for (const Handle handle : LocateHandles(StorageBusProtocol::kGuid)) {
    const auto* bus = HandleProtocol<StorageBusProtocol>(handle);
    for (StorageDevice* drive = bus ? bus->devices : nullptr; drive; drive = drive->next) {
      if (drive->port != StorageDevice::kAbsent &&
          (drive->capabilities & StorageDevice::kCanPreserveSettings) &&
          (drive->features & (kSecurityEnabled | kLocked)) == kSecurityEnabled) {
        IgnoreStatus(bus->RunNonDataCommand(drive, &kCommand));
      }
    }
  }
}

}  // namespace foyer
