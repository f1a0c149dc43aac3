/*
 * Maps one profile byte to two overclocking bytes and detects when those no longer fit it.
 * Choosing a profile stores the byte, writes both settings and takes a snapshot of them. A later
 * sync compares the live settings with that snapshot, kept for each entry, and marks the profile
 * customized when they differ.
 */
#include "frontend/features/performance_profile.h"

#include <utility>

#include "engine/boot/setup_interface.h"
#include "engine/data/exit_actions.h"
#include "frontend/bridge/engine_pages.h"
#include "frontend/bridge/per_entry.h"
#include "platform/setup/board_variables.h"
#include "platform/support/byte_writer.h"

namespace foyer {
namespace {

struct ProfileSettings {
  uint8_t power_saving;
  uint8_t boost;

  friend bool operator==(ProfileSettings, ProfileSettings) = default;
};

std::optional<ProfileSettings>& Remembered() { return PerEntry<std::optional<ProfileSettings>>(); }

// Empty when the variable is missing: its bytes then read as 0 and are not written.
MutableByteSpan Live(const VariableName& variable) { return SetupIfFindVariable(variable).value_or({}); }

ProfileSettings LiveSettings() {
  const ByteSpan store = Live(kOcSettingsVariable);
  return {ReadAt<uint8_t>(store, kOcPowerSavingOffset).value_or(0),
          ReadAt<uint8_t>(store, kOcBoostOffset).value_or(0)};
}

void StoreProfile(PerformanceProfile profile) {
  IgnoreStatus(WriteAt(Live(kSetupVariable), std::to_underlying(SetupByte::kPerformanceProfile), profile));
}

void ApplyPerformanceProfile(PerformanceProfile profile) {
  // kCustomized stands for no settings of its own, so both bytes and the snapshot stay.
  if (profile == PerformanceProfile::kCustomized) return;
  // Power saving and boost become 1, 0 for kPowerSaving, 0, 0 for kNormal and 0, 1 for kOptimal.
  IgnoreStatus(WriteAt<uint8_t>(Live(kOcSettingsVariable), kOcPowerSavingOffset,
                                profile == PerformanceProfile::kPowerSaving));
  IgnoreStatus(
      WriteAt<uint8_t>(Live(kOcSettingsVariable), kOcBoostOffset, profile == PerformanceProfile::kOptimal));
  // Against the older snapshot, the next sync would take these writes for a change made elsewhere.
  RememberPerformanceProfile();
}

}  // namespace

PerformanceProfile GetPerformanceProfile() {
  return std::min(PerformanceProfile{LiveSetupByte(SetupByte::kPerformanceProfile)},
                  PerformanceProfile::kCustomized);
}

void SetPerformanceProfile(PerformanceProfile profile) {
  if (profile == GetPerformanceProfile()) return;
  StoreProfile(profile);
  ApplyPerformanceProfile(profile);
  SetupResetFlag = true;
}

void SyncPerformanceProfile() {
  // The first call has nothing to compare with, so it only takes the snapshot.
  if (!Remembered()) RememberPerformanceProfile();
  if (Remembered() != LiveSettings()) StoreProfile(PerformanceProfile::kCustomized);
}

void RememberPerformanceProfile() { Remembered() = LiveSettings(); }

}  // namespace foyer
