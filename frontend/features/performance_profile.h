// The easy mode's performance profile: a byte of "Setup" that stands for two settings of the overclocking
// store. All of this works on the live cache.
#pragma once

#include <cstdint>

#include "strings/easy_mode.h"

namespace foyer {

enum class PerformanceProfile : uint8_t { kPowerSaving, kNormal, kOptimal, kCustomized };

// In that order, as the VY System Tuning panel names them.
inline constexpr uefi::StringId kPerformanceProfileNames[] = {str::kPowerSavingProfile, str::kNormalProfile,
                                                              str::kOptimalProfile, str::kCustomizedProfile};

// A value beyond the last counts as kCustomized.
PerformanceProfile GetPerformanceProfile();

// Choosing another profile applies its settings and asks for a reset.
void SetPerformanceProfile(PerformanceProfile profile);

// Makes the profile kCustomized when the two settings were changed by other means since the last of these
// calls.
void SyncPerformanceProfile();
// Takes the settings as they are now for those of the profile, as after loading defaults.
void RememberPerformanceProfile();

}  // namespace foyer
