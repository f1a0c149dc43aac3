// The runtime services table.
#pragma once

#include "platform/uefi/base.h"

namespace uefi {

inline constexpr Guid kGlobalVariableGuid = "8BE4DF61-93CA-11D2-AA0D-00E098032B8C"_guid;

inline constexpr uint32_t kVariableNonVolatile = 0x01;
inline constexpr uint32_t kVariableBootService = 0x02;
inline constexpr uint32_t kVariableRuntime = 0x04;
inline constexpr uint32_t kVariableDefaultAttributes =
    kVariableNonVolatile | kVariableBootService | kVariableRuntime;
// Writes carry a signed time stamp, as the Secure Boot keys do.
inline constexpr uint32_t kVariableTimeBasedAuthenticated = 0x20;

enum class ResetType : uint32_t { kCold, kWarm, kShutdown };

struct RuntimeServices {
  TableHeader header;
  Status(EFIAPI* GetTime)(Time* time, void* capabilities);
  Status(EFIAPI* SetTime)(const Time* time);
  Status(EFIAPI* GetWakeupTime)(bool* enabled, bool* pending, Time* time);
  Status(EFIAPI* SetWakeupTime)(bool enable, const Time* time);
  void* SetVirtualAddressMap;
  void* ConvertPointer;
  Status(EFIAPI* GetVariable)(const char16_t* name, const Guid* vendor, uint32_t* attributes, size_t* size,
                              void* data);
  Status(EFIAPI* GetNextVariableName)(size_t* name_size, char16_t* name, Guid* vendor);
  Status(EFIAPI* SetVariable)(const char16_t* name, const Guid* vendor, uint32_t attributes, size_t size,
                              const void* data);
  void* GetNextHighMonotonicCount;
  void(EFIAPI* ResetSystem)(ResetType, Status, size_t data_size, const void* data);
  void* UpdateCapsule;
  void* QueryCapsuleCapabilities;
  void* QueryVariableInfo;
};
static_assert(offsetof(RuntimeServices, GetVariable) == 72);
static_assert(sizeof(RuntimeServices) == 136);

}  // namespace uefi
